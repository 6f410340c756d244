#include "DesktopColorScheme.h"

#include "DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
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
    bus.connect(DesktopPortal::service(), DesktopPortal::path(), interface,
                QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    // A portal that starts after the application (or again) is read when it does.
    auto *portalWatch = new QDBusServiceWatcher(DesktopPortal::service(), bus,
                                                QDBusServiceWatcher::WatchForRegistration, this);
    connect(portalWatch, &QDBusServiceWatcher::serviceRegistered, this, &DesktopColorScheme::read);
    read();
}

void DesktopColorScheme::read()
{
    DesktopPortal::ask(interface, QStringLiteral("Read"), {group, key}, std::chrono::seconds(25),
                       this, [this](const std::optional<QVariant> &scheme) {
                           if (scheme)
                               setScheme(scheme->toUInt());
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
