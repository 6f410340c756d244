#include "DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");
} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The slot's argument type is looked up by its name when connecting, and the connection
    // fails without a word unless the type is registered by then.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, "Read");
    read << group << key;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                if (reply.isError())
                    return;
                // Read wraps the value in a second variant.
                QVariant value = reply.value().variant();
                if (value.canConvert<QDBusVariant>())
                    value = value.value<QDBusVariant>().variant();
                setScheme(value.toUInt());
            });
}

void DesktopColorScheme::onSettingChanged(const QString &changedGroup, const QString &changedKey,
                                          const QDBusVariant &value)
{
    if (changedGroup == group && changedKey == key)
        setScheme(value.variant().toUInt());
}

void DesktopColorScheme::setScheme(uint scheme)
{
    const bool dark = scheme == 1;
    if (dark == m_prefersDark)
        return;
    m_prefersDark = dark;
    emit changed();
}
