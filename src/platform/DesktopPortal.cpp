#include "DesktopPortal.h"

#include <QDBusConnection>
#include <QRandomGenerator>

namespace DesktopPortal {

QString service()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
}

QString path()
{
    return QStringLiteral("/org/freedesktop/portal/desktop");
}

QString requestInterface()
{
    return QStringLiteral("org.freedesktop.portal.Request");
}

QString newToken()
{
    return QStringLiteral("velmora%1").arg(QRandomGenerator::system()->generate());
}

QString expectedPath(const QDBusConnection &bus, const QString &kind, const QString &token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return path() + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') + token;
}

} // namespace DesktopPortal
