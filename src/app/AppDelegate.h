#pragma once

#include "Appearance.h"
#include "EscapeKeyMonitor.h"
#include "Note.h"
#include "NoteWindowController.h"
#include "OutsideClickMonitor.h"

#include <QObject>
#include <QPropertyAnimation>

#include <memory>

class NotesStore;
class Settings;
class StatusItem;
class QMenu;

// The application: its tray icon, the notes window and how it is shown and dismissed, and the
// commands. Lives for the whole run.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // Builds the hidden notes window. The tray icon comes already shown, so that the tray shows it
    // while the notes load.
    AppDelegate(std::unique_ptr<StatusItem> statusItem, NotesStore &store, Settings &settings,
                QObject *parent = nullptr);
    ~AppDelegate() override;

    // Applies the theme, installs the commands, attaches the tray icon's click and menu (without a
    // tray, shows the window), adds a first note to an empty store and follows the default window
    // size.
    void applicationDidFinishLaunching();

    // Fades the window in under the tray icon, or out when it is shown (also while it fades out).
    // A minimised window counts as hidden.
    void toggleWindow();
    // Fades the window out if it is shown.
    void hideWindow();
    // Moves the window under the tray icon, on the icon's screen, without resizing or showing it.
    void positionUnderStatusItem(QWidget *window);

    // Quits, unless the notes cannot be saved and the user chooses to stay (see mayQuit).
    void quit();
    // Whether quitting now is all right: saves what is waiting at once and, when that fails, asks
    // the user.
    bool mayQuit();
    void newNote();
    void setDirectionAuto();
    void setDirectionLTR();
    void setDirectionRTL();
    // Saves the selected note's body to a file the user chooses.
    void saveAs();

    NoteWindowController &windowController() { return m_windowController; }

private:
    void fillStatusMenu(QMenu *menu);
    void tellSaveFailure();
    void applyDirection(NoteDirection direction);
    void defaultWindowSizeChanged();
    // On screen, not minimised; also while it fades out.
    bool isShown() const;
    // Hides the window for an outside click or Escape, unless a dialog of ours is open.
    void dismiss();
    void installDismissMonitors();
    void removeDismissMonitors();
    void showWithoutFade();

    NotesStore &m_store;
    Settings &m_settings;
    const bool m_inTray;
    NoteWindowController m_windowController;
    std::unique_ptr<StatusItem> m_statusItem;
    Appearance m_appearance;
    OutsideClickMonitor m_outsideClickMonitor;
    EscapeKeyMonitor m_escapeMonitor;
    QPropertyAnimation m_fade;
};
