#pragma once

#include <QUuid>
#include <QWidget>

class NotesStore;
class SymbolButton;

// One tab of the tab strip: the display title of one note on a rounded plate, darker while the note
// is selected, and a close control that deletes the note. The strip binds it to a note and gives it
// its geometry; a tab never reads the store to draw itself, so it can be reused for another note.
class TabButton : public QWidget {
    Q_OBJECT

public:
    explicit TabButton(NotesStore &store, QWidget *parent = nullptr);

    // The height a tab needs for one line of its title, in either weight, or for its close control.
    static int preferredHeight();

    // Makes this the tab of note `id`, showing `title` as its display title; `closable`: whether
    // the close control shows (the store holds two or more notes).
    void bind(const QUuid &id, const QString &title, bool isActive, bool closable);
    void setTitle(const QString &title);
    void setActive(bool isActive);
    void setClosable(bool closable);

    QUuid noteID() const { return m_id; }
    // The display title the tab shows, before eliding.
    QString title() const { return m_title; }
    bool isActive() const { return m_isActive; }

    // Deletes the note: at once when it is blank, otherwise only after the user confirms. Does
    // nothing when the store no longer holds the note.
    void confirmDelete();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    NotesStore &m_store;
    SymbolButton *m_close;
    QUuid m_id;
    QString m_title;
    bool m_isActive = false;
    QString m_elidedTitle;
    QRectF m_titleRect;
};
