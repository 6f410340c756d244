/*
 * Holds the portal's fixed bus names and two helpers built on one asynchronous D-Bus call. ask()
 * calls a method on the portal object and hands the reply's first value, taken out of its
 * variants, to a callback bound to a context object; askVersion() uses it to Get an interface's
 * version property and turns an answer that is missing or not a number into nothing. newToken()
 * and expectedPath() go together: a request made with the token is answered at the path
 * expectedPath() builds from it.
 */
#include "DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusSignature>
#include <QDBusVariant>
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
    // The system generator's 32-bit number, written in decimal after the prefix.
    return QStringLiteral("velmora%1").arg(QRandomGenerator::system()->generate());
}

QString expectedPath(const QDBusConnection &bus, const QString &kind, const QString &token)
{
    QString sender = bus.baseService();
    // The unique name ":1.42" loses its colon and its dots become underscores, giving
    // ".../request/1_42/<token>" for `kind` "request".
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return path() + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') + token;
}

void ask(const QString &interface, const QString &method, const QList<QVariant> &arguments,
         std::chrono::milliseconds timeout, QObject *context,
         std::function<void(const std::optional<QVariant> &)> answered)
{
    // Qt 6.4 registers these on first use, which may be on its D-Bus thread while a reply is read
    // there: the reply then holds values of a type not known yet, and Qt warns.
    qRegisterMetaType<QDBusVariant>();
    qRegisterMetaType<QDBusObjectPath>();
    qRegisterMetaType<QDBusSignature>();
    QDBusMessage call = QDBusMessage::createMethodCall(service(), path(), interface, method);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, int(timeout.count())), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answered = std::move(answered)](QDBusPendingCallWatcher *call) {
                         call->deleteLater();
                         const QDBusMessage reply = call->reply();
                         // An error reply, a timeout (which arrives as an error) and an empty
                         // reply all give nothing.
                         if (reply.type() != QDBusMessage::ReplyMessage ||
                             reply.arguments().isEmpty()) {
                             answered(std::nullopt);
                             return;
                         }
                         QVariant value = reply.arguments().first();
                         // Takes off one QDBusVariant layer at a time, so a variant within a
                         // variant gives its inner value.
                         while (value.canConvert<QDBusVariant>())
                             value = value.value<QDBusVariant>().variant();
                         answered(value);
                     });
}

void askVersion(const QString &interface, std::chrono::milliseconds timeout, QObject *context,
                std::function<void(std::optional<uint>)> answered)
{
    ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
        {interface, QStringLiteral("version")}, timeout, context,
        [answered = std::move(answered)](const std::optional<QVariant> &version) {
            bool ok = false;
            // A reply that is not a number gives nothing rather than 0.
            const uint value = version ? version->toUInt(&ok) : 0;
            answered(ok ? std::optional(value) : std::nullopt);
        });
}

} // namespace DesktopPortal
