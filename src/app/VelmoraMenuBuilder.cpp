#include "VelmoraMenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace {

// The window's action named `command`, or a disabled stand-in with the same title and key.
QAction *commandAction(QWidget *window, QMenu *menu, const QString &command, const QString &title,
                       const QKeySequence &keys)
{
    for (QAction *action : window->actions()) {
        if (action->objectName() == command)
            return action;
    }
    auto *placeholder = new QAction(title, menu);
    placeholder->setShortcut(keys);
    placeholder->setEnabled(false);
    return placeholder;
}

} // namespace

namespace VelmoraMenuBuilder {

QMenu *buildHamburgerMenu(QWidget *anchor)
{
    QWidget *window = anchor->window();
    // No parent: the caller alone decides when it goes, even if the anchor goes first.
    auto *menu = new QMenu;
    menu->addAction(commandAction(window, menu, QStringLiteral("openSettings"),
                                  QStringLiteral("Settings\u2026"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    menu->addSeparator();
    menu->addAction(commandAction(window, menu, QStringLiteral("saveAs"),
                                  QStringLiteral("Save As\u2026"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    menu->addSeparator();
    menu->addAction(commandAction(window, menu, QStringLiteral("terminate"),
                                  QStringLiteral("Quit Velmora"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Q)));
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
