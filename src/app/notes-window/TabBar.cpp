/*
 * Lays out a row with the note tabs on the left and three buttons on the right. The new-note and
 * scan buttons fire the command table's actions, so a click does the same as that command does
 * elsewhere.
 */
#include "TabBar.h"

#include "CommandTable.h"
#include "HamburgerButton.h"
#include "SymbolButton.h"
#include "TabStrip.h"

#include <QAction>
#include <QHBoxLayout>

namespace {
constexpr QSize buttonFrame(24, 22);
} // namespace

TabBar::TabBar(NotesStore &store, const CommandTable &commands, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBar"));
    // Both buttons share one frame size so they line up in the row.
    auto *newNote = new SymbolButton(SymbolButton::Symbol::Plus, 12, true, buttonFrame, this);
    newNote->setObjectName(QStringLiteral("newNoteButton"));
    newNote->setToolTip(tr("New note (Ctrl+T)"));
    newNote->setAccessibleName(tr("New note"));
    connect(newNote, &SymbolButton::clicked, commands.action(CommandTable::Command::NewNote),
            &QAction::trigger);

    auto *scan =
        new SymbolButton(SymbolButton::Symbol::ViewfinderText, 12, true, buttonFrame, this);
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setToolTip(tr("Scan text from screen"));
    scan->setAccessibleName(tr("Scan text from screen"));
    connect(scan, &SymbolButton::clicked, commands.action(CommandTable::Command::StartOCRCapture),
            &QAction::trigger);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 6, 10, 6);
    layout->setSpacing(0);
    // Stretch 1 gives the tab strip all the spare width; the buttons, at stretch 0, keep their
    // size at the right end.
    layout->addWidget(new TabStrip(store, this), 1, Qt::AlignVCenter);
    layout->addWidget(newNote, 0, Qt::AlignVCenter);
    layout->addWidget(scan, 0, Qt::AlignVCenter);
    layout->addWidget(new HamburgerButton(commands, this), 0, Qt::AlignVCenter);
}
