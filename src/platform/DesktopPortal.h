#pragma once

#include <QString>

class QDBusConnection;

// What every conversation with the desktop portal (org.freedesktop.portal.Desktop on the session
// bus) shares: where it is, and where it answers a request.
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

} // namespace DesktopPortal
