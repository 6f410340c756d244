#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <chrono>

class QDBusMessage;

// One request to the desktop portal: a call whose answer comes later, as the Response signal of a
// request object the portal makes for it. The call goes out as the object is made, with a fresh
// token among its options; the Response is listened for first, at the path the portal builds
// from that token, and only from the portal's own name on the bus, so no other program can answer
// in its place. A portal older than that path convention answers where its reply says.
//
// Exactly one of responded() and failed() follows, on a later turn of the event loop, unless the
// request is closed or destroyed first.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    // Calls `method` of the portal's `interface` with `arguments`, the last of which are the
    // options (a{sv}): the token is added to them as handle_token. `replyTimeout` bounds the wait
    // for the portal to take the request; the answer itself may take as long as the user does.
    PortalRequest(const QString &interface, const QString &method, QList<QVariant> arguments,
                  std::chrono::milliseconds replyTimeout, QObject *parent = nullptr);
    ~PortalRequest() override;

    // Asks the portal to end the request, closing any dialog of it; nothing follows.
    void close();

signals:
    // The portal's answer: 0 success, 1 cancelled by the user, 2 ended otherwise.
    void responded(uint response, const QVariantMap &results);
    // The portal did not take the request: `errorName` names the D-Bus error (none on the bus, no
    // reply in time, refused), or is empty when its reply named no request.
    void failed(const QString &errorName);

private slots:
    void onResponse(uint response, const QVariantMap &results, const QDBusMessage &message);

private:
    void onReply(const QDBusMessage &reply);
    void listenAt(const QString &path);
    void stopListening();

    // Where the answer comes from; empty once the request has ended.
    QString m_path;
};
