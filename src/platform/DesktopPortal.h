#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>

class QDBusConnection;
class QObject;

// What every conversation with the desktop portal (org.freedesktop.portal.Desktop on the session
// bus) shares: where it is, where it answers a request, and how a plain question is asked.
namespace DesktopPortal {

QString service();
QString path();
// The interface each request's answer (the Response signal) comes from.
QString requestInterface();

// A token no other program on the bus can guess, so that none can answer in the portal's place.
QString newToken();

// Where the portal answers a request (`kind` "request") or keeps a session (`kind` "session")
// made with this token: it builds the path from the caller's unique name and the token, so the
// answer can be listened for before the request goes out.
QString expectedPath(const QDBusConnection &bus, const QString &kind, const QString &token);

// Calls `method` of the portal's `interface` without waiting for it: `answered` gets the reply's
// first value, out of the variants D-Bus wraps it in, or nothing when the portal answered with an
// error, not at all within `timeout`, or there is no session bus. It is called once, on a later
// turn of the event loop, unless `context` is destroyed first.
void ask(const QString &interface, const QString &method, const QList<QVariant> &arguments,
         std::chrono::milliseconds timeout, QObject *context,
         std::function<void(const std::optional<QVariant> &)> answered);

// The version property of the portal's `interface`, asked as above: nothing when the portal does
// not offer the interface.
void askVersion(const QString &interface, std::chrono::milliseconds timeout, QObject *context,
                std::function<void(std::optional<uint>)> answered);

} // namespace DesktopPortal
