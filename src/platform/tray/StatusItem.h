#pragma once

#include "SystemTrayPresence.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

class StatusNotifierItem;

// The application's icon in the desktop's system tray, always in the tray that is there now and
// only there: a StatusNotifierItem of our own where the session runs a watcher for those, since
// only ours learns where the tray was clicked; an XEmbed icon where only an XEmbed tray runs.
class StatusItem : public QObject {
    Q_OBJECT

public:
    explicit StatusItem(const QIcon &icon, QObject *parent = nullptr);
    ~StatusItem() override;

    // `fill` fills the right-click menu, which is emptied and filled anew each time it opens;
    // trays that fetch the menu themselves get the fresh one too.
    void setMenuFiller(std::function<void(QMenu *)> fill);

    void show();
    void setIcon(const QIcon &icon);

    // A short notice from the icon: the desktop's notification, or a balloon where the tray shows
    // them itself.
    void showWarning(const QString &title, const QString &message);

    // What the notes window hangs from: the icon's rectangle when the tray reports it, otherwise
    // a point rectangle where the last click was (as the tray told, else the pointer position of
    // then), or a null rectangle before any click.
    QRect anchor() const;

    // Whether the icon's menu is open, ours or the one a tray draws for us.
    bool isMenuOpen() const;

    // Whether a left click on the icon opens its menu instead of being reported (GNOME Shell's
    // tray, which reports only a double click): the menu filler should then offer what clicked()
    // does. The menu is filled anew when this changes.
    bool clickOpensMenu() const;

    // Whether the desktop has a tray for the icon now.
    bool hasTray() const { return m_trayPresence.isAvailable(); }

signals:
    // A left click, or the activation that trays keeping the left click for the menu send on a
    // double click. Right clicks open the menu and are not reported.
    void clicked();
    // The icon's menu is about to show, or the tray that draws it shows it.
    void menuOpened();
    // A tray appeared, or the last one went away.
    void trayChanged(bool present);

private:
    void refillMenu();
    // Puts the icon in `host`, the tray that is there now: one icon of the tray's kind, made anew
    // for a tray that is new to it, and none without a tray.
    void moveTo(const TrayHost &host);
    void makeTrayIcon();
    void makeNotifierItem();
    void showIcon();
    void takeClick(QPoint position);

    QIcon m_iconPicture;
    bool m_shown = false;
    QMenu m_menu;
    SystemTrayPresence m_trayPresence;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<StatusNotifierItem> m_notifierItem;
    std::function<void(QMenu *)> m_fillMenu;
    std::optional<QPoint> m_lastClick;
    // The tray said that it shows the menu it draws for us, and has not said that it closed it.
    bool m_trayMenuOpen = false;
};
