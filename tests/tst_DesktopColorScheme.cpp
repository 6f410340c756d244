/*
 * Checks that DesktopColorScheme follows the colour scheme a desktop portal reports on the session
 * bus. FakePortal owns the portal's service name and exports a Settings object on a connection of
 * its own; it answers Read for the appearance colour-scheme key and sends SettingChanged when
 * announce is called. One test starts the portal before the DesktopColorScheme and one after, so
 * the scheme must both read an existing service and notice one that appears later. Both need a
 * session bus of their own, such as one from dbus-run-session.
 */
#include "DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

// The desktop's light or dark preference from a stand-in for the desktop portal, on a session bus
// of the test's own.
class TestDesktopColorScheme : public QObject {
    Q_OBJECT

private slots:
    void followsThePortalFromTheStartAndWhenItChanges();
    void readsAPortalThatStartsLater();
};

// Answers the portal's Settings.Read for the colour scheme, and announces a new one.
class FakePortal : public QObject {
    Q_OBJECT

public:
    explicit FakePortal(uint scheme)
        : m_scheme(scheme)
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fakePortal"))
    {
        m_bus.registerObject("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                             this, QDBusConnection::ExportAllSlots);
        m_bus.registerService("org.freedesktop.portal.Desktop");
    }

    ~FakePortal() override
    {
        // The name is given up before the object goes, so no client can call Read on an object
        // that no longer exists.
        m_bus.unregisterService("org.freedesktop.portal.Desktop");
        m_bus.unregisterObject("/org/freedesktop/portal/desktop");
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    void announce(uint scheme)
    {
        m_scheme = scheme;
        QDBusMessage changed = QDBusMessage::createSignal(
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        changed << QString("org.freedesktop.appearance") << QString("color-scheme")
                << QVariant::fromValue(QDBusVariant(m_scheme));
        // Sent on the portal's own connection, so the signal comes from the service's owner.
        m_bus.send(changed);
    }

public slots:
    // As the portal answers: the value in a variant of its own.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != "org.freedesktop.appearance" || key != "color-scheme")
            return {};
        // A reader that unwraps only once finds a QDBusVariant here, not the uint.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
    }

private:
    uint m_scheme;
    QDBusConnection m_bus;
};

void TestDesktopColorScheme::followsThePortalFromTheStartAndWhenItChanges()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    FakePortal portal(1);
    DesktopColorScheme scheme;
    // Polled, because the first Read travels over the bus and answers later.
    QTRY_VERIFY(scheme.prefersDark());

    // Announcing 2 must turn prefersDark off, and announcing 1 again must turn it back on.
    portal.announce(2);
    QTRY_VERIFY(!scheme.prefersDark());
    portal.announce(1);
    QTRY_VERIFY(scheme.prefersDark());
}

void TestDesktopColorScheme::readsAPortalThatStartsLater()
{
    DesktopColorScheme scheme;
    QSignalSpy changed(&scheme, &DesktopColorScheme::changed);
    FakePortal portal(1);
    QTRY_VERIFY(scheme.prefersDark());
    // Exactly one changed signal: learning of the late portal's value, and nothing before it.
    QCOMPARE(changed.size(), 1);
}

QTEST_GUILESS_MAIN(TestDesktopColorScheme)
#include "tst_DesktopColorScheme.moc"
