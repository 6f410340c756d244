#include "CommandTable.h"

#include <QAction>
#include <QWidget>

CommandTable::CommandTable(QObject *parent)
    : QObject(parent)
{
    const auto add = [this](Command command, const QString &title,
                            const QList<QKeySequence> &keys = {}) {
        auto *action = new QAction(title, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
        m_actions[size_t(command)] = action;
    };
    add(Command::Terminate, tr("Quit Velmora"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    add(Command::NewNote, tr("New Note"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    add(Command::OpenQuickSwitcher, tr("Quick Switcher\u2026"),
        {QKeySequence(Qt::CTRL | Qt::Key_K)});
    add(Command::SaveAs, tr("Save As\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    add(Command::OpenSettings, tr("Settings\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)});
    add(Command::SetDirectionAuto, tr("Natural (auto)"));
    add(Command::SetDirectionLTR, tr("Left to Right"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)});
    add(Command::SetDirectionRTL, tr("Right to Left"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)});
    add(Command::StartOCRCapture, tr("Scan Text from Screen"));
    // As tabbed programs on these desktops move between tabs. X11 sends Shift+Tab as Backtab with
    // Shift, which Qt also offers as Shift+Tab.
    add(Command::SelectNextNote, tr("Next Note"),
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    add(Command::SelectPreviousNote, tr("Previous Note"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
         QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // What a click on the tray icon does, for trays that open the menu on a click instead.
    add(Command::ToggleNotes, tr("Show Notes"));
}

QAction *CommandTable::action(Command command) const
{
    return m_actions[size_t(command)];
}

void CommandTable::addKeysTo(QWidget *window) const
{
    for (QAction *action : m_actions)
        window->addAction(action);
}
