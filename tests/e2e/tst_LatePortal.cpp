// The application beside a desktop portal that is slow to answer or starts after it. The portal is
// a program of its own (fake_portal) on the session's bus, so that nothing the application might
// wait for holds it up; the application believes it runs under Wayland (WAYLAND_DISPLAY is set)
// and shows its windows on the X session of x11-session.

#include "GlobalShortcuts.h"
#include "LaunchedApp.h"
#include "SettingsView.h"
#include "SettingsWindowController.h"

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

class TestLatePortal : public QObject {
    Q_OBJECT

private slots:
    void aSlowPortalHoldsUpNeitherTheWindowNorTheSettings();
    void aPortalThatStartsLaterGetsTheGlobalKeys();
};

namespace {

// The portal's program, ended with the test at the latest.
class PortalProgram {
public:
    // Replies to every call after `delay` milliseconds.
    explicit PortalProgram(int delay) { m_process.start(FAKE_PORTAL, {QString::number(delay)}); }

    ~PortalProgram()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Once the portal owns its name on the bus.
    bool waitUntilReady()
    {
        return QTest::qWaitFor([this] { return said("ready"); }, 10000);
    }

    // Whether any reply went out yet.
    bool hasReplied() { return said("replied"); }

    void activate(const QString &shortcut)
    {
        m_process.write("activate " + shortcut.toUtf8() + '\n');
    }

private:
    bool said(const QByteArray &line)
    {
        m_output += m_process.readAllStandardOutput();
        return m_output.split('\n').contains(line);
    }

    QProcess m_process;
    QByteArray m_output;
};

QStringList desktopLines(const SettingsWindowController *controller)
{
    QStringList lines;
    for (const QLabel *fact : controller->view()->findChildren<QLabel *>("desktopFact"))
        lines.append(fact->text());
    return lines;
}

// A picture of the whole display, for a person to look at, when LATE_PORTAL_SCREENSHOTS names a
// folder.
void saveScreenshot(const QString &name)
{
    if (const char *folder = std::getenv("LATE_PORTAL_SCREENSHOTS"))
        QProcess::execute("import", {"-window", "root", QString(folder) + '/' + name + ".png"});
}

} // namespace

// The portal takes 20 seconds for each reply. Meanwhile the notes window shows at once, and so
// does the settings window, which says the portal has not answered yet; once it has, the settings
// window shows what it said, and the global keys are bound there.
void TestLatePortal::aSlowPortalHoldsUpNeitherTheWindowNorTheSettings()
{
    TestHome home;
    PortalProgram portal(20000);
    QVERIFY(portal.waitUntilReady());

    LaunchedApp app(home);
    QVERIFY(!portal.hasReplied());
    app.delegate.toggleWindow();
    QWidget *window = app.delegate.windowController().window();
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(window, 5000));

    app.delegate.openSettings();
    const SettingsWindowController *settings = SettingsWindowController::shared();
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowExposed(settings->window(), 5000));
    QVERIFY(!portal.hasReplied());
    const QStringList asking = desktopLines(settings);
    QVERIFY2(asking.contains("Screenshots: no answer from the desktop portal yet"),
             qPrintable(asking.join('\n')));
    QVERIFY2(asking.contains("Colour scheme: no answer from the desktop portal yet"),
             qPrintable(asking.join('\n')));
    saveScreenshot("settings-asking");

    QTRY_VERIFY_WITH_TIMEOUT(portal.hasReplied(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(
        desktopLines(settings).contains("Screenshots: desktop portal (Screenshot, version 4)"),
        10000);
    QVERIFY2(desktopLines(settings).contains("Colour scheme: desktop portal, prefers dark"),
             qPrintable(desktopLines(settings).join('\n')));
    QTRY_COMPARE_WITH_TIMEOUT(app.delegate.globalShortcuts().binding(LaunchAction::Toggle).state,
                              GlobalShortcuts::State::Active, 15000);
    saveScreenshot("settings-answered");
}

// No portal as the application starts; one starts later, as after a desktop's login: the global
// keys are bound there, and its key shows the notes.
void TestLatePortal::aPortalThatStartsLaterGetsTheGlobalKeys()
{
    TestHome home;
    LaunchedApp app(home);
    GlobalShortcuts &keys = app.delegate.globalShortcuts();
    QSignalSpy changed(&keys, &GlobalShortcuts::bindingsChanged);
    QTRY_VERIFY(!changed.isEmpty());
    QCOMPARE(keys.path(), GlobalShortcuts::Path::None);

    PortalProgram portal(0);
    QVERIFY(portal.waitUntilReady());
    QTRY_COMPARE(keys.binding(LaunchAction::Toggle).state, GlobalShortcuts::State::Active);
    QCOMPARE(keys.path(), GlobalShortcuts::Path::Portal);

    QWidget *window = app.delegate.windowController().window();
    QVERIFY(!window->isVisible());
    portal.activate("toggle");
    QTRY_VERIFY(window->isVisible());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Set only now, so that Qt itself stays on the X server.
    qputenv("WAYLAND_DISPLAY", "wayland-velmora-test");
    TestLatePortal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LatePortal.moc"
