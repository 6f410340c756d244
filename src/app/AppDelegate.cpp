/*
 * Ties the notes store, autosave, settings, status item, notes window and global shortcuts
 * together, and routes every command to one of its handlers. The constructor builds the members
 * and connects save failures, scan results and the window's quit request.
 * applicationDidFinishLaunching must run once after it: it applies the theme, wires the command
 * table's actions to the handlers, creates the status menu's items, binds the global shortcuts,
 * makes sure a note exists and then shows or prepares the window. Commands, tray clicks and global
 * shortcuts all end up in the same handlers, such as newNote or toggleWindow.
 */
#include "AppDelegate.h"

#include "Alert.h"
#include "DesktopSession.h"
#include "GlobalKeyRule.h"
#include "GlobalShortcuts.h"
#include "NotesAutosave.h"
#include "NotesStore.h"
#include "QuickSwitcherWindowController.h"
#include "SaveFailureLine.h"
#include "Settings.h"
#include "SettingsWindowController.h"
#include "StartAtLoginAction.h"
#include "StatusItem.h"
#include "VelmoraActions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// statusItem->hasTray() is read through the parameter while it still owns the item; m_presenter
// reads it through m_statusItem, which has taken ownership by then.
AppDelegate::AppDelegate(std::unique_ptr<StatusItem> statusItem, NotesStore &store,
                         NotesAutosave &autosave, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_autosave(autosave)
    , m_settings(settings)
    , m_windowController(store, autosave, settings, Preferences::standard(), statusItem->hasTray(),
                         m_commands)
    , m_statusItem(std::move(statusItem))
    , m_presenter(m_windowController, *m_statusItem, m_statusItem->hasTray())
    , m_searchIndex(store)
    , m_scan(store, m_presenter, m_windowController.window())
    , m_updaterController(Preferences::standard(), UpdaterController::checkProgram())
    , m_globalShortcuts(DesktopSession::globalShortcuts())
{
    connect(&autosave, &NotesAutosave::saveFailureChanged, this, &AppDelegate::tellSaveFailure);
    connect(&m_scan, &ScanCommand::noteMade, this, &AppDelegate::showSelectedNote);
    // Asked once the close event is over: the quit question is a dialog of its own.
    connect(m_windowController.window(), &NoteWindow::quitRequested, this, &AppDelegate::quit,
            Qt::QueuedConnection);
    m_updaterController.start();
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    // The theme is applied once here and again on every later change through the connection below.
    m_appearance.apply(m_settings.theme());
    connect(&m_settings, &Settings::themeChanged, &m_appearance, &Appearance::apply);
    wireCommands();
    // Created before the menu filler is set below, since fillStatusMenu uses this action and the
    // separators on every fill.
    m_startAtLogin = new StartAtLoginAction(this);
    // A reference, so that each slot of the array holds its own new separator; fillStatusMenu uses
    // slots 0 and 1.
    for (QAction *&separator : m_statusMenuSeparators) {
        separator = new QAction(this);
        separator->setSeparator(true);
    }

    m_statusItem->setMenuFiller([this](QMenu *menu) { fillStatusMenu(menu); });
    connect(m_statusItem.get(), &StatusItem::clicked, this, &AppDelegate::toggleWindow);

    connect(m_globalShortcuts.get(), &GlobalShortcuts::activated, this,
            &AppDelegate::performShortcut);
    connect(m_globalShortcuts.get(), &GlobalShortcuts::bindingsChanged, this,
            &AppDelegate::reportTakenShortcuts);
    connect(&m_settings, &Settings::globalShortcutChanged, this, &AppDelegate::bindGlobalShortcuts);
    // Binds the stored keys once now; a later change in Settings rebinds through the connection
    // above.
    bindGlobalShortcuts();

    // An empty store gets one note, so the window never opens with nothing to select.
    if (m_store.notes().isEmpty())
        m_store.addNote();

    connect(&m_settings, &Settings::defaultWindowSizeChanged, this,
            &AppDelegate::applyDefaultWindowSize);
    connect(m_statusItem.get(), &StatusItem::trayChanged, &m_presenter,
            &NoteWindowPresenter::setInTray);
    // An XEmbed tray that comes or goes changes what the X server says.
    connect(m_statusItem.get(), &StatusItem::trayChanged, &m_desktopFacts,
            &DesktopFacts::askDisplay);

    // Without a tray the notes must stay reachable: the window opens as an ordinary one.
    if (!m_statusItem->hasTray()) {
        m_windowController.window()->show();
        return;
    }
    // Once the start is over, the window is made ready to show, so that the first click shows it
    // as fast as the later ones.
    QTimer::singleShot(0, this, [this] { m_windowController.prepareToShow(); });
}

void AppDelegate::wireCommands()
{
    using Command = CommandTable::Command;
    // Pairs each command with its handler. The assertion below checks only that the count matches
    // Command::Count, not that no command is listed twice.
    const std::pair<Command, void (AppDelegate::*)()> handlers[] = {
        {Command::Terminate, &AppDelegate::quit},
        {Command::NewNote, &AppDelegate::newNote},
        {Command::OpenQuickSwitcher, &AppDelegate::openQuickSwitcher},
        {Command::SaveAs, &AppDelegate::saveAs},
        {Command::OpenSettings, &AppDelegate::openSettings},
        {Command::SetDirectionAuto, &AppDelegate::setDirectionAuto},
        {Command::SetDirectionLTR, &AppDelegate::setDirectionLTR},
        {Command::SetDirectionRTL, &AppDelegate::setDirectionRTL},
        {Command::StartOCRCapture, &AppDelegate::startOCRCapture},
        {Command::SelectNextNote, &AppDelegate::selectNextNote},
        {Command::SelectPreviousNote, &AppDelegate::selectPreviousNote},
        {Command::ToggleNotes, &AppDelegate::toggleWindow},
    };
    static_assert(std::size(handlers) == size_t(Command::Count), "every command runs something");
    for (const auto &[command, handler] : handlers)
        connect(m_commands.action(command), &QAction::triggered, this, handler);
}

void AppDelegate::fillStatusMenu(QMenu *menu)
{
    // Where a click on the icon opens this menu, the notes are one step away from the icon here.
    if (m_statusItem->clickOpensMenu()) {
        // The same ToggleNotes action serves the command table, so its text is rewritten on every
        // fill to match whether the window is shown right now.
        QAction *toggle = m_commands.action(CommandTable::Command::ToggleNotes);
        toggle->setText(m_presenter.isShown() ? tr("Hide Notes") : tr("Show Notes"));
        menu->addAction(toggle);
        menu->addAction(m_statusMenuSeparators[0]);
    }
    menu->addAction(m_commands.action(CommandTable::Command::NewNote));
    menu->addAction(m_commands.action(CommandTable::Command::StartOCRCapture));
    menu->addAction(m_commands.action(CommandTable::Command::OpenQuickSwitcher));
    menu->addAction(m_commands.action(CommandTable::Command::OpenSettings));
    menu->addAction(m_statusMenuSeparators[1]);
    // The autostart entry may have changed meanwhile, in the desktop's own settings.
    m_startAtLogin->refresh();
    menu->addAction(m_startAtLogin);
    menu->addAction(m_commands.action(CommandTable::Command::Terminate));
}

// The notes window shows the failure on a line of its own; while it is hidden, the tray tells.
void AppDelegate::tellSaveFailure()
{
    // Nothing to tell when there is no failure, or when the window is shown and its own line tells
    // it.
    if (m_autosave.saveFailure().isEmpty() || m_presenter.isShown())
        return;
    m_statusItem->showWarning(QStringLiteral("Velmora"),
                              SaveFailureLine::message(m_autosave.saveFailure()));
}

void AppDelegate::quit()
{
    if (mayQuit())
        QCoreApplication::quit();
}

bool AppDelegate::mayQuit()
{
    // A save still waiting is written first, so edits it covers stop counting as unsaved when it
    // succeeds.
    m_autosave.flushPendingSave();
    if (!m_autosave.hasUnsavedChanges())
        return true;
    // The question has the window as parent only while it is visible; otherwise it stands alone.
    QWidget *window = m_windowController.window();
    const Alert::Answer answer = Alert::show(
        window->isVisible() ? window : nullptr,
        SaveFailureLine::quitQuestion(m_autosave.saveFailure(), m_autosave.failedCopies()));
    // Any answer but Confirmed keeps the application running.
    return answer == Alert::Answer::Confirmed;
}

void AppDelegate::toggleWindow()
{
    m_presenter.toggle();
}

void AppDelegate::perform(LaunchAction action)
{
    switch (action) {
    case LaunchAction::Toggle:
        toggleWindow();
        return;
    case LaunchAction::NewNote:
        newNote();
        return;
    case LaunchAction::QuickSwitcher:
        openQuickSwitcher();
        return;
    case LaunchAction::Scan:
        startOCRCapture();
        return;
    }
}

void AppDelegate::performShortcut(LaunchAction action)
{
    if (action != LaunchAction::Toggle) {
        perform(action);
        return;
    }
    // A press from another program: a window left behind it comes forward rather than going.
    if (m_presenter.isShown() && !m_windowController.window()->isActiveWindow())
        m_presenter.present();
    else
        m_presenter.toggle();
}

void AppDelegate::bindGlobalShortcuts()
{
    GlobalShortcuts::Keys keys;
    for (const LaunchAction action : allLaunchActions) {
        // Keys stored before the rule, or written by hand, that the rule refuses bind nothing.
        const QString stored = m_settings.globalShortcut(action);
        // Every action gets an entry: one whose stored keys the rule refuses gets an empty string,
        // which binds nothing for it.
        keys.insert(action, GlobalKeyRule::refusal(stored) ? QString() : stored);
    }
    m_globalShortcuts->bind(keys);
}

void AppDelegate::reportTakenShortcuts()
{
    for (const LaunchAction action : allLaunchActions) {
        const QString keys = m_settings.globalShortcut(action);
        // An action that is not taken loses its record, so that it is reported again if it becomes
        // taken later.
        if (m_globalShortcuts->binding(action).state != GlobalShortcuts::State::Taken) {
            m_reportedTaken.remove(action);
            continue;
        }
        // Each taken key combination is printed once. For example, keys reported as taken and
        // stored here are skipped on the next bindingsChanged; if the user then picks other keys
        // that are also taken, the stored value differs and they are printed again.
        if (m_reportedTaken.value(action) == keys)
            continue;
        m_reportedTaken.insert(action, keys);
        std::fputs(qPrintable(QStringLiteral("velmora: %1 (%2) is taken by another program; "
                                             "choose other keys in Settings\u2026 > Shortcuts\n")
                                  .arg(keys, launchActionTitle(action))),
                   stderr);
    }
}

void AppDelegate::newNote()
{
    // showSelectedNote then brings the window forward and focuses whichever note the store has
    // selected after the addition.
    m_store.addNote();
    showSelectedNote();
}

void AppDelegate::openQuickSwitcher()
{
    // The callback runs after the switcher changes the selection, bringing that note forward in
    // the window.
    QuickSwitcherWindowController::show(m_store, m_searchIndex, [this] { showSelectedNote(); });
}

void AppDelegate::showSelectedNote()
{
    // The window is presented first, then focus moves to the selected note.
    m_presenter.present();
    m_windowController.focusSelectedNote();
}

void AppDelegate::setDirectionAuto()
{
    applyDirection(NoteDirection::Auto);
}

void AppDelegate::setDirectionLTR()
{
    applyDirection(NoteDirection::Ltr);
}

void AppDelegate::setDirectionRTL()
{
    applyDirection(NoteDirection::Rtl);
}

void AppDelegate::selectNextNote()
{
    // +1 steps forward in the list, -1 back in selectPreviousNote below.
    VelmoraActions::selectNeighbourNote(m_store, +1);
}

void AppDelegate::selectPreviousNote()
{
    VelmoraActions::selectNeighbourNote(m_store, -1);
}

void AppDelegate::saveAs()
{
    VelmoraActions::saveSelectedNoteAs(m_store, m_windowController.window());
}

void AppDelegate::openSettings()
{
    SettingsWindowController::show(m_settings, m_updaterController.updater(),
                                   m_globalShortcuts.get(), &m_desktopFacts);
}

void AppDelegate::startOCRCapture()
{
    m_scan.start();
}

void AppDelegate::applyDirection(NoteDirection direction)
{
    // Without a selected note the command does nothing.
    if (const auto selected = m_store.selectedID())
        m_store.setDirection(direction, *selected);
}

void AppDelegate::applyDefaultWindowSize()
{
    // The preset is stored as the saved size and written out, then applied to the frame; a shown
    // window is placed under the status item again, since its size has changed.
    const QSize size = presetSize(m_settings.defaultWindowSize()).toSize();
    m_windowController.saveSize(size);
    m_windowController.writeSavedSize();
    m_windowController.setFrameSize(size);
    if (m_presenter.isShown())
        m_presenter.positionUnderStatusItem();
}
