#include "MainMenu.h"

#include "AppDelegate.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

MainMenu::MainMenu(AppDelegate &delegate, QWidget *window)
    : QObject(window)
{
    const auto add = [window](const QString &title, const QKeySequence &keys, auto &&slot) {
        auto *action = new QAction(title, window);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, window, slot);
        window->addAction(action);
    };
    add(QStringLiteral("Quit Velmora"), QKeySequence(Qt::CTRL | Qt::Key_Q),
        &QCoreApplication::quit);
    add(QStringLiteral("New Note"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [&delegate] { delegate.newNote(); });
    add(QStringLiteral("Natural (auto)"), QKeySequence(),
        [&delegate] { delegate.setDirectionAuto(); });
    add(QStringLiteral("Left to Right"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
        [&delegate] { delegate.setDirectionLTR(); });
    add(QStringLiteral("Right to Left"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        [&delegate] { delegate.setDirectionRTL(); });
}
