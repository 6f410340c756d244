#pragma once

#include "QuickSwitcherState.h"

#include <QObject>
#include <QPointer>

#include <functional>

class NoteSearchIndex;
class NotesStore;
class QuickSwitcherView;
class QWidget;

// The quick switcher's palette: a small window above the others, centred on the screen that holds
// the pointer, with no taskbar entry. At most one exists. While it is shown, Up and Down move the
// highlight and Escape closes it; keys in other windows are left alone. Picking a note selects it
// in the store, closes the palette and tells the one who opened it, who shows the note. When the
// application loses the focus the palette hides without closing, and the next show() brings it
// back as it was. Once it closes, the window that had the keyboard gets it back.
class QuickSwitcherWindowController : public QObject {
    Q_OBJECT

public:
    // Opens the palette with an empty query, or brings the open one to the front with its query
    // and highlight. `picked` runs once a pick has selected a note and the palette has closed.
    static void show(NotesStore &store, NoteSearchIndex &index, std::function<void()> picked);

    // The open palette, or none.
    static QuickSwitcherWindowController *shared();

    QWidget *window() const { return m_window; }
    QuickSwitcherView *view() const { return m_view; }
    QuickSwitcherState &state() { return m_state; }

    ~QuickSwitcherWindowController() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QuickSwitcherWindowController(NotesStore &store, NoteSearchIndex &index,
                                  std::function<void()> picked);

    void showWindow();
    void bringForward();
    void pick(const QUuid &id);
    void close();
    void installKeyMonitor();
    void removeKeyMonitor();

    NotesStore &m_store;
    std::function<void()> m_picked;
    QuickSwitcherState m_state;
    QWidget *m_window;
    QuickSwitcherView *m_view;
    // The window that had the keyboard before the palette took it.
    QPointer<QWidget> m_previousWindow;
    bool m_monitoring = false;
};
