#include "VelmoraMenuBuilder.h"

#include "CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace VelmoraMenuBuilder {

QMenu *buildHamburgerMenu(const CommandTable &commands)
{
    // No parent: the caller alone decides when it goes, even if the anchor goes first.
    auto *menu = new QMenu;
    menu->addAction(commands.action(CommandTable::Command::OpenSettings));
    menu->addSeparator();
    menu->addAction(commands.action(CommandTable::Command::SaveAs));
    menu->addSeparator();
    menu->addAction(commands.action(CommandTable::Command::Terminate));
    return menu;
}

void presentHamburgerMenu(const CommandTable &commands, QWidget *anchor)
{
    const std::unique_ptr<QMenu> menu(buildHamburgerMenu(commands));
    // A click on the anchor while the menu is open only closes it, instead of opening it again.
    menu->setNoReplayFor(anchor);
    menu->exec(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
}

} // namespace VelmoraMenuBuilder
