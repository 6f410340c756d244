#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPropertyAnimation>
#include <QUuid>

#include <optional>

class NotesStore;
class TabButton;

// Every note of the store as a tab of one common width, in list order, in a row that scrolls
// sideways. Only as many tab widgets exist as the visible area can meet (and one either side):
// they are rebound as the row scrolls or the list changes, so a long list costs no more than a
// short one, and typing into a note touches at most its own tab. A change of the selection to a
// note scrolls that note's tab to the middle, and so does a new width of the strip.
class TabStrip : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr double minTabWidth = 72;
    static constexpr double maxTabWidth = 180;
    // The gap between neighbouring tabs.
    static constexpr double spacing = 4;
    // The room before the first and after the last tab.
    static constexpr double outerPadding = 6;

    explicit TabStrip(NotesStore &store, QWidget *parent = nullptr);

    // The width of every tab when `noteCount` tabs share a strip `stripWidth` wide: they fill it
    // exactly within [minTabWidth, maxTabWidth]. No notes count as one.
    static double computedTabWidth(double stripWidth, qsizetype noteCount);

    // The current width of every tab.
    double tabWidth() const;
    // How far the row is scrolled from its start (its left end, or its right end in a
    // right-to-left interface), in pixels.
    int scrollOffset() const;
    // The tab now showing note `id`, or nullptr when that tab lies out of view.
    TabButton *tabFor(const QUuid &id) const;

    // The strip asks for no width of its own: it takes what its row leaves it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void refresh();
    void placeTabs();
    void showSelection();
    void scrollToNote(const QUuid &id);
    // The scroll offset that puts the tab of note `id` in the middle, as far as the row allows;
    // none when the store has no such note.
    std::optional<int> centredOffset(const QUuid &id) const;

    NotesStore &m_store;
    // The measured width of the strip, its padding included; 0 until it is first laid out.
    double m_stripWidth = 0;
    QHash<QUuid, TabButton *> m_bound;
    QList<TabButton *> m_spare;
    QPropertyAnimation m_scroll;
};
