#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What trays and their menus exchange over D-Bus, in the shapes the StatusNotifierItem and
// com.canonical.dbusmenu interfaces give them. registerDBusTrayTypes() makes them known to
// QtDBus; call it before the first message that carries one. Lists of them are spelled QList<…>
// in exported methods: QtDBus matches a method's types by the names moc saw, and knows no alias.

// A picture at one size: ARGB32 pixels, each in network byte order.
struct DBusImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

struct DBusToolTip {
    QString iconName;
    QList<DBusImage> icon;
    QString title;
    QString description;
};

// One row of a menu with the rows beneath it, as a menu's layout is sent.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// One row's properties, as they are sent for rows asked for by id.
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};

// The names of properties a row no longer has.
struct DBusMenuItemKeys {
    int id = 0;
    QStringList names;
};

// Something the user did to a row: "clicked", "hovered", "opened" or "closed".
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

Q_DECLARE_METATYPE(DBusImage)
Q_DECLARE_METATYPE(DBusToolTip)
Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuItem)
Q_DECLARE_METATYPE(DBusMenuItemKeys)
Q_DECLARE_METATYPE(DBusMenuEvent)

QDBusArgument &operator<<(QDBusArgument &argument, const DBusImage &image);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusImage &image);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusToolTip &toolTip);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &keys);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &keys);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

void registerDBusTrayTypes();
