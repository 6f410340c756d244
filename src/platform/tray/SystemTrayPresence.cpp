#include "SystemTrayPresence.h"

#include "StatusNotifierItem.h"
#include "X11Connection.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>

#include <xcb/xfixes.h>

#include <cstdlib>

namespace {

// The manager selection of the default screen's XEmbed tray, as the system tray protocol names it.
// The default screen is the one DISPLAY names after its dot (":0.1"), else the first.
xcb_atom_t traySelectionAtom(xcb_connection_t *connection)
{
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
    , m_watcherWatch(new QDBusServiceWatcher(
          StatusNotifierItem::watcherService(), QDBusConnection::sessionBus(),
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
          this))
{
    connect(m_watcherWatch, &QDBusServiceWatcher::serviceRegistered, this,
            [this] { update(true, m_trayManagerRunning); });
    connect(m_watcherWatch, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { update(false, m_trayManagerRunning); });
    m_watcherRunning = StatusNotifierItem::isWatcherRunning();

    xcb_connection_t *connection = X11Connection::get();
    const xcb_query_extension_reply_t *xfixes =
        connection ? xcb_get_extension_data(connection, &xcb_xfixes_id) : nullptr;
    if (!xfixes || !xfixes->present) {
        m_trayManagerRunning = !m_watcherRunning && QSystemTrayIcon::isSystemTrayAvailable();
        return;
    }
    std::free(xcb_xfixes_query_version_reply(
        connection,
        xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    m_traySelection = traySelectionAtom(connection);
    m_selectionNotifyEvent = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
    xcb_xfixes_select_selection_input(connection, X11Connection::rootWindow(connection),
                                      m_traySelection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    m_trayManagerRunning = trayManagerRuns();
}

SystemTrayPresence::~SystemTrayPresence()
{
    if (m_traySelection)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool SystemTrayPresence::trayManagerRuns() const
{
    xcb_connection_t *connection = X11Connection::get();
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, m_traySelection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

bool SystemTrayPresence::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7F) != m_selectionNotifyEvent)
        return false;
    const auto *notify = static_cast<const xcb_xfixes_selection_notify_event_t *>(message);
    if (notify->selection != m_traySelection)
        return false;
    const bool owned = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                       notify->owner != XCB_WINDOW_NONE;
    // Not from inside the native event handler: what follows shows and hides windows.
    QMetaObject::invokeMethod(
        this, [this, owned] { update(m_watcherRunning, owned); }, Qt::QueuedConnection);
    return false;
}

void SystemTrayPresence::update(bool watcherRunning, bool trayManagerRunning)
{
    const bool before = isAvailable();
    m_watcherRunning = watcherRunning;
    m_trayManagerRunning = trayManagerRunning;
    if (isAvailable() != before)
        emit availabilityChanged(isAvailable());
}
