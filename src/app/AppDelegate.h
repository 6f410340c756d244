#pragma once

#include "Appearance.h"
#include "CommandTable.h"
#include "DesktopFacts.h"
#include "LaunchAction.h"
#include "Note.h"
#include "NoteSearchIndex.h"
#include "NoteWindowController.h"
#include "NoteWindowPresenter.h"
#include "ScanCommand.h"
#include "UpdaterController.h"

#include <QMap>
#include <QObject>

#include <array>
#include <memory>

class GlobalShortcuts;
class NotesAutosave;
class NotesStore;
class Settings;
class StartAtLoginAction;
class StatusItem;
class QMenu;

// The application: it builds the notes window, its presentation and the commands, wires them to
// the tray icon, the store and the settings, and runs the commands. Lives for the whole run.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // Builds the hidden notes window. The tray icon comes already shown, so that the tray shows it
    // while the notes load. `autosave` saves the changes of `store`.
    AppDelegate(std::unique_ptr<StatusItem> statusItem, NotesStore &store, NotesAutosave &autosave,
                Settings &settings, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Applies the theme, installs the commands, attaches the tray icon's click and menu (without a
    // tray, shows the window), binds the global keys, adds a first note to an empty store, follows
    // the default window size, the keys and whether a tray is there.
    void applicationDidFinishLaunching();

    // The tray icon's click: shows the window under it, or hides it.
    void toggleWindow();
    // What a start of the program asked for (see LaunchAction).
    void perform(LaunchAction action);
    // A global key's action. Show or Hide Notes brings the window forward, with the keyboard, when
    // it shows behind another program, and hides it only when it has the keyboard.
    void performShortcut(LaunchAction action);

    // Quits, unless the notes cannot be saved and the user chooses to stay (see mayQuit).
    void quit();
    // Whether quitting now is all right: saves what is waiting at once and, when that fails, asks
    // the user.
    bool mayQuit();
    // Adds a note and shows the window on it, with the keyboard in it.
    void newNote();
    // Opens the quick switcher, or brings it forward. A note picked there shows in the notes
    // window, with the keyboard in it.
    void openQuickSwitcher();
    void setDirectionAuto();
    void setDirectionLTR();
    void setDirectionRTL();
    // Selects the next or the previous note in the tab order, wrapping around.
    void selectNextNote();
    void selectPreviousNote();
    // Saves the selected note's body to a file the user chooses.
    void saveAs();
    // Opens the settings window, or brings it forward.
    void openSettings();

    // Scans text from the screen into a new note (ScanCommand); a note it makes shows in the
    // notes window, with the keyboard in it.
    void startOCRCapture();

    const CommandTable &commands() const { return m_commands; }
    NoteWindowController &windowController() { return m_windowController; }
    GlobalShortcuts &globalShortcuts() { return *m_globalShortcuts; }
    ScanCommand &scan() { return m_scan; }

private:
    void fillStatusMenu(QMenu *menu);
    void wireCommands();
    void tellSaveFailure();
    void applyDirection(NoteDirection direction);
    void applyDefaultWindowSize();
    void bindGlobalShortcuts();
    // Says on the standard error which keys another program holds, once each time they become so.
    void reportTakenShortcuts();
    // Shows the notes window on the selected note, with the keyboard in it.
    void showSelectedNote();

    NotesStore &m_store;
    NotesAutosave &m_autosave;
    Settings &m_settings;
    CommandTable m_commands;
    NoteWindowController m_windowController;
    std::unique_ptr<StatusItem> m_statusItem;
    NoteWindowPresenter m_presenter;
    // What the quick switcher matches against; built when it is first used.
    NoteSearchIndex m_searchIndex;
    Appearance m_appearance;
    StartAtLoginAction *m_startAtLogin = nullptr;
    // The tray menu's separators, the same ones at each filling: a tray that draws the menu
    // matches rows by their ids, and GNOME's misplaces rows when a refilled menu's separators
    // come with new ones.
    std::array<QAction *, 2> m_statusMenuSeparators{};
    ScanCommand m_scan;
    UpdaterController m_updaterController;
    std::unique_ptr<GlobalShortcuts> m_globalShortcuts;
    // What the desktop offers, found as the application starts and followed while it runs.
    DesktopFacts m_desktopFacts;
    QMap<LaunchAction, QString> m_reportedTaken;
};
