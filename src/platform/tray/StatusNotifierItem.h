#pragma once

#include "DBusMenuExporter.h"
#include "DBusTrayTypes.h"

#include <QDBusObjectPath>
#include <QIcon>
#include <QObject>
#include <QPoint>

class QMenu;

// The icon as a StatusNotifierItem on the session bus, for the trays that host those: KDE's,
// GNOME's with its AppIndicator extension, XFCE's panel. Its menu goes along over D-Bus for the
// tray to draw. Unlike Qt's own item it tells where the tray was clicked, which is the only
// position to go by when the tray draws itself in a Wayland session.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QList<DBusImage> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(QList<DBusImage> OverlayIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(QList<DBusImage> AttentionIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(DBusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    StatusNotifierItem(const QIcon &icon, QMenu *menu, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    // The bus name of the watcher that items register with.
    static QString watcherService();
    // Puts the item on the bus and registers it with the watcher that runs now; false when the bus
    // refuses the item.
    bool show();
    void setIcon(const QIcon &icon);
    // Whether the watcher's owner is a tray that opens the item's menu on a left click and sends
    // Activate only on a double click (GNOME Shell's AppIndicator extension): such a menu has to
    // offer what a click does elsewhere. Known shortly after show();
    // hostChanged() tells.
    bool hostOpensMenuOnClick() const { return m_hostOpensMenuOnClick; }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconName() const { return m_icon.name(); }
    QList<DBusImage> iconPixmap() const;
    DBusToolTip toolTip() const;
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const;
    QString noName() const { return {}; }
    QList<DBusImage> noPixmap() const { return {}; }

    // The interface's methods, called by the tray with the position of the click in the
    // screen's device pixels.
public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    // Trays on Wayland hand over a token for the window that a click raises. Velmora's windows
    // are X windows, whose activation the window manager grants by the click's time instead, so
    // the token has no use; taking the call spares the tray an error.
    Q_SCRIPTABLE void ProvideXdgActivationToken(const QString &) {}

signals:
    Q_SCRIPTABLE void NewIcon();
    // A left click on the icon. The tray gives 0, 0 when it does not say where.
    void activated(QPoint position);
    // A tray that cannot draw menus asks for the menu at a position.
    void contextMenuRequested(QPoint position);
    // The tray shows the menu it draws, or closed it.
    void menuOpened();
    void menuClosed();
    // hostOpensMenuOnClick() changed.
    void hostChanged();

private:
    void learnHost();

    QIcon m_icon;
    DBusMenuExporter m_menuExporter;
    QString m_serviceName;
    bool m_onBus = false;
    bool m_hostOpensMenuOnClick = false;
};
