#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

// The application's icon in the desktop's system tray.
class StatusItem : public QObject {
    Q_OBJECT

public:
    explicit StatusItem(const QIcon &icon, QObject *parent = nullptr);

    // `fill` fills the right-click menu, which is emptied and filled anew each time it opens;
    // trays that fetch the menu themselves get the fresh one too.
    void setMenuFiller(std::function<void(QMenu *)> fill);

    // Whether the desktop has a tray to show the icon in.
    static bool isTrayAvailable();

    void show();
    void setIcon(const QIcon &icon);

    // A short notice from the icon: the desktop's notification, or a balloon where the tray shows
    // them itself.
    void showWarning(const QString &title, const QString &message);

    // What the notes window hangs from: the icon's rectangle when the tray reports it, otherwise
    // a point rectangle at the pointer position of the last click, or a null rectangle before any
    // click.
    QRect anchor() const;

signals:
    // A left click, or the activation that trays keeping the left click for the menu send on a
    // double click. Right clicks open the menu and are not reported.
    void clicked();

private:
    void refillMenu();

    QSystemTrayIcon m_icon;
    QMenu m_menu;
    std::function<void(QMenu *)> m_fillMenu;
    std::optional<QPoint> m_lastClick;
};
