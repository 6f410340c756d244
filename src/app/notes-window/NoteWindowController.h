#pragma once

#include "NoteWindow.h"
#include "Preferences.h"

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>

class CommandTable;
class NotesAutosave;
class NotesStore;
class Settings;
class VelmoraRootView;
class QWidget;

// Owns the one notes window: builds it hidden, keeps its title in step with the selected note and
// remembers the frame size the user gives it (never one the window manager imposes, such as a
// maximised window's). Showing, hiding and placing it are NoteWindowPresenter's work.
class NoteWindowController : public QObject {
    Q_OBJECT

public:
    // `inTray`: the window belongs to a tray icon, so it has no taskbar entry and its close
    // button only hides it; without a tray it is an ordinary window. The window's buttons and
    // menus run `commands`, whose keys work while it has focus. `autosave` tells when the notes
    // cannot be saved.
    NoteWindowController(NotesStore &store, NotesAutosave &autosave, Settings &settings,
                         Preferences preferences, bool inTray, const CommandTable &commands,
                         QObject *parent = nullptr);
    ~NoteWindowController() override;

    NoteWindow *window() const { return m_window; }

    // A tray appeared or went away: the close button hides the window, or ends the application.
    void setInTray(bool inTray) { m_window->setInTray(inTray); }

    // Gives the keyboard to the selected note, now or when the window is next activated.
    void focusSelectedNote();

    // The frame size the window takes when shown: the remembered one when it is at least the
    // minimum, else the default preset's.
    QSize savedSize() const;

    // Gives the window this frame size, keeping its top-left corner.
    void setFrameSize(const QSize &frameSize);

    // Saves a frame size as if the user had resized the window to it; the preferences are written
    // once the size has rested a moment.
    void saveSize(const QSize &frameSize);

    // Does ahead of time what the first show would: polishes the widgets and lays them out, which
    // loads the fonts.
    void prepareToShow();

    // Writes a saved size that is still waiting to be written.
    void writeSavedSize();

    // The title for a selection: "Velmora" when no note is selected, else its display title.
    static QString windowTitle(const NotesStore &store);

signals:
    // The window manager's frame became known or changed, so the frame was sized again, or the
    // window is back from maximised; a shown window may need placing again.
    void frameChanged();
    // The window manager minimised the window: Qt still counts it as visible, but nothing of it is
    // on screen.
    void minimized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTitle();
    QMargins frameMargins() const;
    // Maximised or full screen, as far as the window manager shows, on a screen whose work area
    // has the `available` size (invalid when unknown).
    bool isMaximised(const QSize &available) const;

    NotesStore &m_store;
    Settings &m_settings;
    Preferences m_preferences;
    NoteWindow *m_window;
    VelmoraRootView *m_rootView;
    // The frame size asked for, or the one the user gave the window since.
    QSize m_frameSize;
    // The window manager's frame around the window, as last seen; none before the first show.
    QMargins m_margins;
    // Saved, not written yet.
    QSize m_sizeToWrite;
    // The window was maximised at its last resize.
    bool m_maximised = false;
    QTimer m_sizeWriteDelay;
};
