/*
 * Tests DesktopSession's static functions against the environment variables a session sets, with
 * data-driven rows. Each test sets the variables, calls the functions and then unsets them,
 * because every row shares one process environment. The first test covers the session kind and the
 * window platform that preferX11Windows writes to QT_QPA_PLATFORM. The others cover the screenshot
 * and shortcuts backends and their VELMORA_ overrides, the single warning about an unknown
 * override, and the desktop name built from XDG_CURRENT_DESKTOP.
 */
#include "DesktopSession.h"

#include <QRegularExpression>
#include <QTest>

// What the environment a session gives the application makes of it.
class TestDesktopSession : public QObject {
    Q_OBJECT

private slots:
    void sessionKindAndWindowPlatformComeFromTheEnvironment_data();
    void sessionKindAndWindowPlatformComeFromTheEnvironment();
    void backendsFollowTheSessionUnlessChosen_data();
    void backendsFollowTheSessionUnlessChosen();
    void anUnknownChoiceIsSaidOnceAndIgnored();
    void desktopName_data();
    void desktopName();
};

void TestDesktopSession::sessionKindAndWindowPlatformComeFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosenPlatform"); // QT_QPA_PLATFORM before, empty when unset
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM after

    // A plain X11 session leaves QT_QPA_PLATFORM unset.
    QTest::newRow("X11") << QByteArray("x11") << QByteArray() << QByteArray(":0") << QByteArray()
                         << false << QByteArray();
    // Under Wayland with an X display available, preferX11Windows asks for xcb.
    QTest::newRow("Wayland with XWayland")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray()
        << true << QByteArray("xcb");
    // WAYLAND_DISPLAY alone is enough to count as Wayland when XDG_SESSION_TYPE is unset.
    QTest::newRow("a Wayland display named, no session type")
        << QByteArray() << QByteArray("wayland-1") << QByteArray(":1") << QByteArray() << true
        << QByteArray("xcb");
    // With no DISPLAY there is no X server to prefer, so the platform stays unset.
    QTest::newRow("Wayland without XWayland")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray() << true
        << QByteArray();
    // A platform the user already set is kept, even where xcb would otherwise be chosen.
    QTest::newRow("Wayland, the user chose the platform")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QByteArray("wayland") << true << QByteArray("wayland");
    QTest::newRow("a text console") << QByteArray("tty") << QByteArray() << QByteArray()
                                    << QByteArray() << false << QByteArray();
}

void TestDesktopSession::sessionKindAndWindowPlatformComeFromTheEnvironment()
{
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosenPlatform);
    QFETCH(bool, wayland);
    QFETCH(QByteArray, platform);

    // Saved so the test's own QT_QPA_PLATFORM is put back at the end.
    const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM");
    const auto put = [](const char *name, const QByteArray &value) {
        // An empty value unsets the variable. Since qgetenv returns an empty array for an unset
        // variable, the comparison with an empty platform column means "left unset".
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    put("XDG_SESSION_TYPE", sessionType);
    put("WAYLAND_DISPLAY", waylandDisplay);
    put("DISPLAY", display);
    put("QT_QPA_PLATFORM", chosenPlatform);

    QCOMPARE(DesktopSession::kind() == DesktopSession::Kind::Wayland, wayland);
    // Runs after kind() and sees the same environment; it writes QT_QPA_PLATFORM, which is read
    // back next.
    DesktopSession::preferX11Windows();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);

    for (const char *name : {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"})
        qunsetenv(name);
    // Restores the QT_QPA_PLATFORM value from before the test, unsetting it when there was none.
    put("QT_QPA_PLATFORM", platformBefore);
}

using Backend = DesktopSession::Backend;

void TestDesktopSession::backendsFollowTheSessionUnlessChosen_data()
{
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("screenshot"); // VELMORA_SCREENSHOT, empty when unset
    QTest::addColumn<QByteArray>("shortcuts");  // VELMORA_SHORTCUTS, empty when unset
    QTest::addColumn<Backend>("screenshotBackend");
    QTest::addColumn<Backend>("shortcutsBackend");

    // With nothing chosen, X11 sessions get the X11 backends and Wayland sessions get the portal.
    QTest::newRow("X11") << QByteArray("x11") << QByteArray() << QByteArray() << Backend::X11
                         << Backend::X11;
    QTest::newRow("Wayland") << QByteArray("wayland") << QByteArray() << QByteArray()
                             << Backend::Portal << Backend::Portal;
    QTest::newRow("X11, the portal chosen for both")
        << QByteArray("x11") << QByteArray("portal") << QByteArray("portal") << Backend::Portal
        << Backend::Portal;
    // Each override applies to its own backend only: here the shortcuts use X11 while screenshots
    // follow the Wayland session.
    QTest::newRow("Wayland, X11 chosen for the keys only")
        << QByteArray("wayland") << QByteArray() << QByteArray("x11") << Backend::Portal
        << Backend::X11;
}

void TestDesktopSession::backendsFollowTheSessionUnlessChosen()
{
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, screenshot);
    QFETCH(QByteArray, shortcuts);
    QFETCH(Backend, screenshotBackend);
    QFETCH(Backend, shortcutsBackend);

    // Unlike put above, qputenv with an empty column leaves the variable set to an empty string,
    // which must count as no choice.
    qputenv("XDG_SESSION_TYPE", sessionType);
    qputenv("VELMORA_SCREENSHOT", screenshot);
    qputenv("VELMORA_SHORTCUTS", shortcuts);
    QCOMPARE(DesktopSession::screenshotBackend(), screenshotBackend);
    QCOMPARE(DesktopSession::shortcutsBackend(), shortcutsBackend);
    for (const char *name : {"XDG_SESSION_TYPE", "VELMORA_SCREENSHOT", "VELMORA_SHORTCUTS"})
        qunsetenv(name);
}

void TestDesktopSession::anUnknownChoiceIsSaidOnceAndIgnored()
{
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("VELMORA_SHORTCUTS", "grabs");
    // The warning must come exactly once, with this exact text, on the first call.
    QTest::ignoreMessage(
        QtWarningMsg, "velmora: VELMORA_SHORTCUTS=grabs is neither x11 nor portal; it is ignored");
    QCOMPARE(DesktopSession::shortcutsBackend(), Backend::Portal);
    // From here on, any warning that mentions the variable fails the test, so the second call must
    // fall back to Portal silently.
    QTest::failOnWarning(QRegularExpression("VELMORA_SHORTCUTS"));
    QCOMPARE(DesktopSession::shortcutsBackend(), Backend::Portal);
    qunsetenv("XDG_SESSION_TYPE");
    qunsetenv("VELMORA_SHORTCUTS");
}

void TestDesktopSession::desktopName_data()
{
    QTest::addColumn<QByteArray>("currentDesktop");
    QTest::addColumn<QString>("name");
    QTest::newRow("GNOME") << QByteArray("GNOME") << "GNOME";
    // Per these rows, the first entry gives the name, and GNOME is added in parentheses when it
    // comes later in the list.
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << "ubuntu (GNOME)";
    // When GNOME is already first, the entries after it are dropped, as in the KDE row.
    QTest::newRow("GNOME first") << QByteArray("GNOME:GNOME-Classic") << "GNOME";
    QTest::newRow("Plasma") << QByteArray("KDE:Plasma") << "KDE";
    QTest::newRow("none") << QByteArray("") << "";
    // Separators with no names between them give an empty name, just as an empty variable does.
    QTest::newRow("separators alone") << QByteArray("::") << "";
}

// The name says which desktop the advice is for: a GNOME that names itself otherwise first is
// still known as GNOME, where the tray and the global keys want GNOME's own steps.
void TestDesktopSession::desktopName()
{
    QFETCH(QByteArray, currentDesktop);
    QFETCH(QString, name);
    qputenv("XDG_CURRENT_DESKTOP", currentDesktop);
    QCOMPARE(DesktopSession::desktopName(), name);
    // The shortcuts place is non-empty exactly when the name mentions GNOME, so "ubuntu (GNOME)"
    // gets one and "KDE" does not.
    QCOMPARE(DesktopSession::customShortcutsPlace(DesktopSession::desktopName()).isEmpty(),
             !name.contains("GNOME"));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

QTEST_GUILESS_MAIN(TestDesktopSession)
#include "tst_DesktopSession.moc"
