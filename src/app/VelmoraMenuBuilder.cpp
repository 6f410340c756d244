#include "VelmoraMenuBuilder.h"

#include "MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace VelmoraMenuBuilder {

QMenu *buildHamburgerMenu(QWidget *anchor)
{
    // No parent: the caller alone decides when it goes, even if the anchor goes first.
    auto *menu = new QMenu;
    if (const MainMenu *commands = MainMenu::of(anchor)) {
        menu->addAction(commands->action(MainMenu::Command::OpenSettings));
        menu->addSeparator();
        menu->addAction(commands->action(MainMenu::Command::SaveAs));
        menu->addSeparator();
        menu->addAction(commands->action(MainMenu::Command::Terminate));
    }
    return menu;
}

void presentHamburgerMenu(QWidget *anchor)
{
    const std::unique_ptr<QMenu> menu(buildHamburgerMenu(anchor));
    // A click on the anchor while the menu is open only closes it, instead of opening it again.
    menu->setNoReplayFor(anchor);
    menu->exec(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
}

} // namespace VelmoraMenuBuilder
