/*
 * Sends one asynchronous portal call and turns its answer into responded() or failed(). Listening
 * for Response starts at the expected path before the call is sent. onReply() then either fails,
 * moves listening to the path the reply names, or does nothing when the answer has already come.
 * m_path is the only state: it is non-empty while the request waits, and stopListening() clears
 * it, so every handler that follows does nothing.
 */
#include "PortalRequest.h"

#include "DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>

#include <utility>

PortalRequest::PortalRequest(const QString &interface, const QString &method,
                             QList<QVariant> arguments, std::chrono::milliseconds replyTimeout,
                             QObject *parent)
    : QObject(parent)
{
    // Before the first call: registered later, on Qt's D-Bus thread as a reply is read, they can
    // be missing from the reply (Qt 6.4).
    qRegisterMetaType<QDBusObjectPath>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = DesktopPortal::newToken();
    // Listening starts before the call goes out, so a Response that arrives before the reply is
    // not missed.
    listenAt(DesktopPortal::expectedPath(bus, QStringLiteral("request"), token));
    // The options must be the last argument; the token is added to whatever options the caller
    // gave.
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments.append(options);
    QDBusMessage call = QDBusMessage::createMethodCall(DesktopPortal::service(),
                                                       DesktopPortal::path(), interface, method);
    call.setArguments(arguments);
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, int(replyTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                // deleteLater() because the watcher is still emitting its own signal.
                call->deleteLater();
                onReply(call->reply());
            });
}

PortalRequest::~PortalRequest()
{
    stopListening();
}

void PortalRequest::close()
{
    if (m_path.isEmpty())
        return;
    // NoBlock does not wait for the portal, and stopListening() then makes sure no signal follows.
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(DesktopPortal::service(), m_path,
                                       DesktopPortal::requestInterface(), QStringLiteral("Close")),
        QDBus::NoBlock);
    stopListening();
}

void PortalRequest::onReply(const QDBusMessage &reply)
{
    // The portal may answer a request before it replies to the call.
    if (m_path.isEmpty())
        return;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        stopListening();
        emit failed(reply.errorName());
        return;
    }
    const QList<QVariant> arguments = reply.arguments();
    const QString answeredAt =
        arguments.isEmpty() ? QString() : arguments.first().value<QDBusObjectPath>().path();
    if (answeredAt.isEmpty()) {
        stopListening();
        emit failed(QString());
        return;
    }
    // An older portal picks its own path, so listening moves there; listenAt() first stops
    // listening at the old path.
    if (answeredAt != m_path)
        listenAt(answeredAt);
}

void PortalRequest::onResponse(uint response, const QVariantMap &results,
                               const QDBusMessage &message)
{
    // The path check ignores Responses from other request objects, and an empty path means the
    // request has already ended.
    if (m_path.isEmpty() || message.path() != m_path)
        return;
    stopListening();
    emit responded(response, results);
}

void PortalRequest::listenAt(const QString &path)
{
    stopListening();
    m_path = path;
    QDBusConnection::sessionBus().connect(
        DesktopPortal::service(), path, DesktopPortal::requestInterface(),
        QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
}

void PortalRequest::stopListening()
{
    if (m_path.isEmpty())
        return;
    // The exchange clears m_path and passes the old path on, so the request counts as ended from
    // here on.
    QDBusConnection::sessionBus().disconnect(
        DesktopPortal::service(), std::exchange(m_path, QString()),
        DesktopPortal::requestInterface(), QStringLiteral("Response"), this,
        SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
}
