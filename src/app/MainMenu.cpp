/*
 * Builds one QAction for each of the eleven commands, with its title, keys and a slot that calls
 * the matching AppDelegate method. Each action is added to the window, so its keys work anywhere
 * in the application, and it is stored in an array indexed by the command's enum value. action()
 * hands back those stored actions, and of() finds the MainMenu a window holds as a direct child,
 * so other menus can list the same actions.
 */
#include "MainMenu.h"

#include "AppDelegate.h"

#include <QAction>
#include <QWidget>

// The window is the QObject parent, so this object is a direct child of it; of() depends on that
// when it searches only direct children.
MainMenu::MainMenu(AppDelegate &delegate, QWidget *window)
    : QObject(window)
{
    // Actions are parented to this object and connected with it as context, so they and their
    // connections end with it; the captured delegate must outlive them.
    const auto add = [this, window](Command command, const QString &title,
                                    const QList<QKeySequence> &keys, auto &&run) {
        auto *action = new QAction(title, this);
        action->setShortcuts(keys);
        // The key fires while any window of the application is active, not only the window that
        // holds the action.
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, run);
        // An action's shortcut is only live once the action belongs to a widget.
        window->addAction(action);
        // The enum value is the slot: the array has exactly one slot per enumerator, so a new
        // Command needs a larger array.
        m_actions[size_t(command)] = action;
    };
    add(Command::Terminate, QStringLiteral("Quit Velmora"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
        [&delegate] { delegate.quit(); });
    add(Command::NewNote, QStringLiteral("New Note"), {QKeySequence(Qt::CTRL | Qt::Key_T)},
        [&delegate] { delegate.newNote(); });
    add(Command::OpenQuickSwitcher, QStringLiteral("Quick Switcher\u2026"),
        {QKeySequence(Qt::CTRL | Qt::Key_K)}, [&delegate] { delegate.openQuickSwitcher(); });
    add(Command::SaveAs, QStringLiteral("Save As\u2026"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [&delegate] { delegate.saveAs(); });
    add(Command::OpenSettings, QStringLiteral("Settings\u2026"),
        {QKeySequence(Qt::CTRL | Qt::Key_Comma)}, [&delegate] { delegate.openSettings(); });
    // No keys: this command is reached only through menus that list the action.
    add(Command::SetDirectionAuto, QStringLiteral("Natural (auto)"), {},
        [&delegate] { delegate.setDirectionAuto(); });
    add(Command::SetDirectionLTR, QStringLiteral("Left to Right"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        [&delegate] { delegate.setDirectionLTR(); });
    add(Command::SetDirectionRTL, QStringLiteral("Right to Left"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        [&delegate] { delegate.setDirectionRTL(); });
    add(Command::StartOCRCapture, QStringLiteral("Scan Text from Screen"), {},
        [&delegate] { delegate.startOCRCapture(); });
    // As tabbed programs on these desktops move between tabs. X11 sends Shift+Tab as Backtab with
    // Shift, which Qt also offers as Shift+Tab.
    add(Command::SelectNextNote, QStringLiteral("Next Note"),
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        [&delegate] { delegate.selectNextNote(); });
    add(Command::SelectPreviousNote, QStringLiteral("Previous Note"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        [&delegate] { delegate.selectPreviousNote(); });
}

QAction *MainMenu::action(Command command) const
{
    // No bounds or null check; the array is value-initialised, so a slot never filled would read
    // as null.
    return m_actions[size_t(command)];
}

MainMenu *MainMenu::of(const QWidget *widget)
{
    // `widget` must not be null; the result is null when its window has no MainMenu as a direct
    // child.
    return widget->window()->findChild<MainMenu *>(QString(), Qt::FindDirectChildrenOnly);
}
