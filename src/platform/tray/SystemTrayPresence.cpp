/*
 * Tracks which tray should hold the application's icon by following two owners at once. One is the
 * StatusNotifierWatcher's bus name, through a D-Bus service watcher; the other is the owner of the
 * XEmbed tray's manager selection, through XFixes selection events on the root window. Each change
 * stores the new owner in m_watcherOwner or m_trayManager and calls update(). update() asks
 * hostFor for the preferred tray and emits hostChanged only when the result differs from m_host.
 * The constructor starts each watch before reading that owner once, so a later change still
 * arrives as a signal or an event.
 */
#include "SystemTrayPresence.h"

#include "StatusNotifierItem.h"
#include "X11Connection.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

#include <xcb/xfixes.h>

#include <cstdlib>

namespace {

// The manager selection of the default screen's XEmbed tray, as the system tray protocol names it.
// The default screen is the one DISPLAY names after its dot (":0.1"), else the first.
xcb_atom_t traySelectionAtom(xcb_connection_t *connection)
{
    // DISPLAY ":0.1" leaves "0.1" after the last colon and gives screen 1, while ":0" has no dot
    // and gives screen 0. An unset DISPLAY reads as empty: lastIndexOf gives -1, mid(0) is empty,
    // and the screen is 0.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray afterColon = display.mid(display.lastIndexOf(':') + 1);
    const qsizetype dot = afterColon.indexOf('.');
    const int screen = dot < 0 ? 0 : afterColon.mid(dot + 1).toInt();
    return X11Connection::atom(connection,
                               ("_NET_SYSTEM_TRAY_S" + QByteArray::number(screen)).constData());
}

} // namespace

SystemTrayPresence::SystemTrayPresence(QObject *parent)
    : QObject(parent)
    , m_watcherWatch(new QDBusServiceWatcher(StatusNotifierItem::watcherService(),
                                             QDBusConnection::sessionBus(),
                                             QDBusServiceWatcher::WatchForOwnerChange, this))
{
    // The new owner is empty when the watcher leaves the bus, which hostFor reads as no watcher.
    connect(m_watcherWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                m_watcherOwner = owner;
                update();
            });
    m_watcherOwner = watcherOwner();

    xcb_connection_t *connection = X11Connection::get();
    if (connection) {
        m_traySelection = traySelectionAtom(connection);
        const xcb_query_extension_reply_t *xfixes =
            xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (xfixes && xfixes->present) {
            // XFixes needs the client to negotiate its version before any other request of the
            // extension. Only the round trip matters, so the reply is freed unread.
            std::free(xcb_xfixes_query_version_reply(
                connection,
                xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION,
                                         XCB_XFIXES_MINOR_VERSION),
                nullptr));
            // Stays -1 when XFixes is absent. The destructor and nativeEventFilter rely on that,
            // since no masked response type can equal -1.
            m_selectionNotifyEvent = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
            QCoreApplication::instance()->installNativeEventFilter(this);
            xcb_xfixes_select_selection_input(
                connection, X11Connection::rootWindow(connection), m_traySelection,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
            // Sends the selection request now rather than with whatever request comes next.
            xcb_flush(connection);
        }
        // Read only after the selection input is selected, so an owner that appears afterwards
        // still produces an event.
        m_trayManager = trayManager();
    }
    m_host = hostFor(m_watcherOwner, m_trayManager);
}

SystemTrayPresence::~SystemTrayPresence()
{
    // Mirrors the constructor: the filter was installed only when the XFixes event code was set.
    if (m_selectionNotifyEvent >= 0)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

TrayHost SystemTrayPresence::hostFor(const QString &watcherOwner, quint32 trayManagerWindow)
{
    // Example: a watcher owned by ":1.42" beside a tray window 0x1a00003 gives NotifierWatcher
    // with ":1.42". Only the window gives XEmbedTray with its decimal id, and neither gives the
    // default None with an empty owner.
    if (!watcherOwner.isEmpty())
        return {TrayHost::Kind::NotifierWatcher, watcherOwner};
    if (trayManagerWindow)
        return {TrayHost::Kind::XEmbedTray, QString::number(trayManagerWindow)};
    return {};
}

QString SystemTrayPresence::watcherOwner()
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    // A failed call, or a name with no owner, yields an empty string, which hostFor treats as not
    // running.
    return bus ? bus->serviceOwner(StatusNotifierItem::watcherService()).value() : QString();
}

quint32 SystemTrayPresence::trayManager() const
{
    xcb_connection_t *connection = X11Connection::get();
    // A blocking round trip to the server; no reply counts as no owner, 0.
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, m_traySelection), nullptr);
    const quint32 owner = reply ? reply->owner : 0;
    std::free(reply);
    return owner;
}

bool SystemTrayPresence::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // 0x7F drops the bit the server sets on events delivered by SendEvent, so such events match
    // too.
    if ((event->response_type & 0x7F) != m_selectionNotifyEvent)
        return false;
    const auto *notify = static_cast<const xcb_xfixes_selection_notify_event_t *>(message);
    if (notify->selection != m_traySelection)
        return false;
    // Only a set-owner event names a live manager; a destroyed window or a closed client both mean
    // no manager.
    const quint32 owner =
        notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER ? notify->owner : 0;
    // Not from inside the native event handler: what follows shows and hides windows. The watcher
    // is read anew with it: Qt decides once, at the first XEmbed icon, whether its icons go to a
    // watcher instead, and must not find one that this has not seen yet.
    QMetaObject::invokeMethod(
        this,
        [this, owner] {
            m_trayManager = owner;
            m_watcherOwner = watcherOwner();
            update();
        },
        Qt::QueuedConnection);
    // Always false, so Qt still processes the event itself.
    return false;
}

void SystemTrayPresence::update()
{
    const TrayHost host = hostFor(m_watcherOwner, m_trayManager);
    // Equality covers kind and owner, so a tray that restarted under a new owner counts as a
    // change and is announced.
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged(m_host);
}
