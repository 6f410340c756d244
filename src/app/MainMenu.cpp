#include "MainMenu.h"

#include "AppDelegate.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

MainMenu::MainMenu(AppDelegate &delegate, QWidget *window)
    : QObject(window)
{
    const auto add = [window](const QString &command, const QString &title,
                              const QKeySequence &keys, auto &&slot) {
        auto *action = new QAction(title, window);
        // Other menus find the command by this name, so that they show its key and run it.
        action->setObjectName(command);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, window, slot);
        window->addAction(action);
    };
    add(QStringLiteral("terminate"), QStringLiteral("Quit Velmora"),
        QKeySequence(Qt::CTRL | Qt::Key_Q), [&delegate] { delegate.quit(); });
    add(QStringLiteral("newNote"), QStringLiteral("New Note"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [&delegate] { delegate.newNote(); });
    add(QStringLiteral("saveAs"), QStringLiteral("Save As\u2026"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [&delegate] { delegate.saveAs(); });
    add(QStringLiteral("setDirectionAuto"), QStringLiteral("Natural (auto)"), QKeySequence(),
        [&delegate] { delegate.setDirectionAuto(); });
    add(QStringLiteral("setDirectionLTR"), QStringLiteral("Left to Right"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
        [&delegate] { delegate.setDirectionLTR(); });
    add(QStringLiteral("setDirectionRTL"), QStringLiteral("Right to Left"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        [&delegate] { delegate.setDirectionRTL(); });
}
