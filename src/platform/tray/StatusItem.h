#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

class QDBusServiceWatcher;
class StatusNotifierItem;

// The application's icon in the desktop's system tray: a StatusNotifierItem of our own where the
// session runs a watcher for those, since only ours learns where the tray was clicked; an XEmbed
// icon otherwise, which becomes such an item once a watcher starts.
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

signals:
    // A left click, or the activation that trays keeping the left click for the menu send on a
    // double click. Right clicks open the menu and are not reported.
    void clicked();
    // The icon's menu is about to show, or the tray that draws it shows it.
    void menuOpened();

private:
    void refillMenu();
    void useNotifierItem();
    void takeClick(QPoint position);

    QIcon m_iconPicture;
    bool m_shown = false;
    QMenu m_menu;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<StatusNotifierItem> m_notifierItem;
    QDBusServiceWatcher *m_watcherWatch = nullptr;
    std::function<void(QMenu *)> m_fillMenu;
    std::optional<QPoint> m_lastClick;
    // The tray said that it shows the menu it draws for us, and has not said that it closed it.
    bool m_trayMenuOpen = false;
};
