/*
 * Publishes the application's icon as a StatusNotifierItem on the session bus, with its menu
 * exported beside it by a DBusMenuExporter at a second object path. show() registers both objects
 * and a bus name, asks the watcher to take the item, and starts learnHost(). learnHost() finds
 * out, without waiting, whether the watcher's owner is GNOME Shell, and it emits hostChanged()
 * only when that answer changes. The getters answer the tray's property reads, Activate and
 * ContextMenu pass the tray's calls on as Qt signals, and the exporter's opened and closed signals
 * go on as menuOpened and menuClosed. The destructor takes things off the bus only after a
 * successful show().
 */
#include "StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QtEndian>

namespace {

const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");

} // namespace

StatusNotifierItem::StatusNotifierItem(const QIcon &icon, QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_icon(icon)
    , m_menuExporter(menu)
    , m_serviceName(
          QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid()))
{
    registerDBusTrayTypes();
    connect(&m_menuExporter, &DBusMenuExporter::opened, this, &StatusNotifierItem::menuOpened);
    connect(&m_menuExporter, &DBusMenuExporter::closed, this, &StatusNotifierItem::menuClosed);
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (!m_onBus)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_serviceName);
    bus.unregisterObject(itemPath);
    bus.unregisterObject(menuPath);
}

QString StatusNotifierItem::watcherService()
{
    return QStringLiteral("org.kde.StatusNotifierWatcher");
}

bool StatusNotifierItem::show()
{
    if (m_onBus)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto exported = QDBusConnection::ExportScriptableSlots |
                          QDBusConnection::ExportScriptableSignals |
                          QDBusConnection::ExportAllProperties;
    // If any step fails, both paths are unregistered and m_onBus stays false, so a later show()
    // starts again from nothing.
    if (!bus.registerObject(itemPath, this, exported) ||
        !bus.registerObject(menuPath, &m_menuExporter, exported) ||
        !bus.registerService(m_serviceName)) {
        bus.unregisterObject(itemPath);
        bus.unregisterObject(menuPath);
        return false;
    }
    m_onBus = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        watcherService(), QStringLiteral("/StatusNotifierWatcher"), watcherService(),
        QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // NoBlock sends the call without waiting for an answer, so show() returns true even if no
    // watcher answers or the watcher refuses the item.
    bus.call(call, QDBus::NoBlock);
    learnHost();
    return true;
}

// The watcher tells nothing of how its tray treats clicks, so its tray is known by the program
// that owns it: GNOME's AppIndicator extension runs inside GNOME Shell itself.
void StatusNotifierItem::learnHost()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // This asks the bus daemon which process owns the watcher's name. Because the pending watcher
    // is parented to this item, it goes away with the item if no reply ever comes.
    auto *pending = new QDBusPendingCallWatcher(
        bus.interface()->asyncCall(QStringLiteral("GetConnectionUnixProcessID"), watcherService()),
        this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending] {
        pending->deleteLater();
        const QDBusPendingReply<uint> pid = *pending;
        bool opensMenu = false;
        if (pid.isValid()) {
            // /proc/<pid>/comm holds the process's command name followed by a newline, hence
            // trimmed(). No reply or an unreadable file leaves opensMenu false.
            QFile name(QStringLiteral("/proc/%1/comm").arg(pid.value()));
            opensMenu = name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "gnome-shell";
        }
        // Only a change is reported, so listeners that refill the menu on hostChanged() do so only
        // when the answer differs.
        if (opensMenu == m_hostOpensMenuOnClick)
            return;
        m_hostOpensMenuOnClick = opensMenu;
        emit hostChanged();
    });
}

void StatusNotifierItem::setIcon(const QIcon &icon)
{
    m_icon = icon;
    // NewIcon carries no data; the tray reads IconName and IconPixmap again.
    emit NewIcon();
}

QString StatusNotifierItem::id() const
{
    return QCoreApplication::applicationName();
}

QString StatusNotifierItem::title() const
{
    return QGuiApplication::applicationDisplayName();
}

// Every size the icon comes in, for the tray to pick from when it cannot find the icon by name.
QList<DBusImage> StatusNotifierItem::iconPixmap() const
{
    QList<DBusImage> images;
    // An icon with no listed sizes yields an empty list, which leaves the tray with IconName
    // alone.
    for (const QSize &size : m_icon.availableSizes()) {
        // A device pixel ratio of 1.0 makes the image exactly the listed size in pixels.
        const QImage image =
            m_icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        // ARGB32 lines need no padding, so this is width × height × 4 bytes; for example, 16×16
        // gives 1024.
        QByteArray pixels(image.sizeInBytes(), Qt::Uninitialized);
        auto *out = reinterpret_cast<quint32 *>(pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        images.append({image.width(), image.height(), pixels});
    }
    return images;
}

DBusToolTip StatusNotifierItem::toolTip() const
{
    // Only the title is sent, with no icon name, pixmaps or description.
    return {{}, {}, title(), {}};
}

QDBusObjectPath StatusNotifierItem::menu() const
{
    return QDBusObjectPath(menuPath);
}

void StatusNotifierItem::Activate(int x, int y)
{
    // The position goes on in the tray's device pixels, unchanged, and 0, 0 is passed through as
    // it came.
    emit activated(QPoint(x, y));
}

void StatusNotifierItem::ContextMenu(int x, int y)
{
    emit contextMenuRequested(QPoint(x, y));
}
