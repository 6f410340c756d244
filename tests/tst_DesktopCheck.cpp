// What `velmora --check-desktop` and the settings window tell of a desktop: the printed lines for
// fake desktops, the facts found on a fake desktop's session bus as its services come and go, and
// the command itself without a session bus.

#include "DesktopCheck.h"
#include "DesktopFacts.h"
#include "FakeDesktopPortal.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

using Facts = DesktopCheck::Facts;
using Kind = DesktopSession::Kind;

// The interfaces a fake portal answers for, with their versions.
using Versions = QMap<QString, uint>;

// Registers Facts so it can be a column of the QTest data table.
Q_DECLARE_METATYPE(DesktopCheck::Facts)

class TestDesktopCheck : public QObject {
    Q_OBJECT

private slots:
    void printedLines_data();
    void printedLines();
    void factsFromTheSessionBus_data();
    void factsFromTheSessionBus();
    void aSlowPortalIsAwaitedWithoutBlocking();
    void servicesThatComeOrGoLaterAreFollowed();
    void checkWithoutASessionBusNamesTheBus_data();
    void checkWithoutASessionBusNamesTheBus();
    void checkPrintsAPortalThatKeepsItWaitingAsNotKnown();
};

namespace {

// An XFCE session on X11 that offers everything.
Facts completeX11()
{
    Facts facts;
    facts.kind = Kind::X11;
    facts.desktop = "XFCE";
    facts.xDisplay = true;
    facts.xembedTray = true;
    // The printed lines below pair 2 with prefers light, 1 with prefers dark and 0 with no
    // preference.
    facts.colorScheme = 2;
    // osd is installed but is never printed as a language; the no recognition model row shows that
    // osd alone counts as no language installed.
    facts.installedLanguages = {"ara", "eng", "heb", "osd"};
    facts.wantedLanguages = {"ara", "heb", "eng"};
    facts.startAtLogin = true;
    return facts;
}

// A KDE Plasma session on Wayland that offers everything.
Facts completeWayland()
{
    // Starts from the X11 facts, so the X display, languages, colour scheme and Start at Login
    // carry over unchanged.
    Facts facts = completeX11();
    facts.kind = Kind::Wayland;
    // A Wayland session uses the portal backends for screenshots and shortcuts; the row that picks
    // the X11 backends sets them explicitly.
    facts.screenshots = DesktopSession::Backend::Portal;
    facts.shortcuts = DesktopSession::Backend::Portal;
    facts.desktop = "KDE";
    facts.xembedTray = false;
    // The tray comes from a StatusNotifierWatcher here rather than from XEmbed.
    facts.statusNotifierWatcher = true;
    // Portal interface versions are printed as given, e.g. Screenshot version 4.
    facts.screenshotPortal = 4;
    facts.globalShortcutsPortal = 1;
    return facts;
}

} // namespace

void TestDesktopCheck::printedLines_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("missing"); // what --check-desktop ends with 1 for

    // The session line of every Wayland row whose desktop field is left at KDE and whose X display
    // is kept.
    const QString wayland = "Session: Wayland, KDE; Velmora's windows run through XWayland";
    // Advice appended whenever a portal-backed item has no portal.
    const QString portals = "install xdg-desktop-portal and your desktop's backend "
                            "(xdg-desktop-portal-kde, -gnome, -wlr, ...)";
    // Advice printed when no global-shortcuts backend is usable, outside the gnome row.
    const QString noShortcuts = "Global shortcuts: none: bind velmora, velmora --new-note, "
                                "--quick-switcher or --scan in your desktop's keyboard settings "
                                "(see the README)";
    // The gnome row gets its own shortcuts advice, pointing at the desktop's keyboard settings
    // instead.
    const QString gnomeShortcuts =
        "Global shortcuts: none: GNOME offers no global-shortcuts portal (GNOME's comes with "
        "version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher "
        "or velmora --scan to keys in Settings \u2192 Keyboard \u2192 View and Customise "
        "Shortcuts \u2192 Custom Shortcuts \u2192 +";
    // Complete facts print every item as available and leave missing false.
    QTest::newRow("X11 with an XEmbed tray")
        << completeX11()
        << QStringList{"Session: X11, XFCE",
                       "Tray: XEmbed tray",
                       "Screenshots: X11 grab",
                       "Global shortcuts: X key grabs",
                       "Colour scheme: desktop portal, prefers light",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << false;

    // When both an XEmbed tray and a watcher are present, the tray line names the watcher.
    Facts sni = completeX11();
    sni.statusNotifierWatcher = true;
    sni.colorScheme = 1;
    // Start at Login off is printed with advice but does not count as missing.
    sni.startAtLogin = false;
    QTest::newRow("X11 with a StatusNotifierItem host, dark, not at login")
        << sni
        << QStringList{"Session: X11, XFCE",
                       "Tray: StatusNotifierItem host (org.kde.StatusNotifierWatcher)",
                       "Screenshots: X11 grab",
                       "Global shortcuts: X key grabs",
                       "Colour scheme: desktop portal, prefers dark",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: off: tick Start at Login in the tray menu"}
        << false;

    // No tray and no portal count as missing, and an empty desktop name prints as desktop unknown.
    Facts noTray = completeX11();
    noTray.xembedTray = false;
    noTray.desktop.clear();
    noTray.colorScheme.reset();
    QTest::newRow("X11 without a tray or a portal")
        << noTray
        << QStringList{"Session: X11, desktop unknown",
                       "Tray: none: add a system tray (notification area) to a panel; until then "
                       "the notes open as an ordinary window",
                       "Screenshots: X11 grab",
                       "Global shortcuts: X key grabs",
                       "Colour scheme: no portal: the System theme cannot follow a dark desktop; " +
                           portals,
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << true;

    QTest::newRow("Wayland with the portals")
        << completeWayland()
        << QStringList{wayland,
                       "Tray: StatusNotifierItem host (org.kde.StatusNotifierWatcher)",
                       "Screenshots: desktop portal (Screenshot, version 4)",
                       "Global shortcuts: desktop portal (GlobalShortcuts, version 1); the "
                       "desktop may ask you to confirm the keys",
                       "Colour scheme: desktop portal, prefers light",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << false;

    // Without a watcher, the tray advice names the desktop's extension. A colour scheme of 0 is
    // still a portal answer and prints as no preference.
    Facts gnome = completeWayland();
    gnome.desktop = "GNOME";
    gnome.statusNotifierWatcher = false;
    gnome.globalShortcutsPortal.reset();
    gnome.colorScheme = 0;
    QTest::newRow("GNOME on Wayland without its extension or the shortcuts portal")
        << gnome
        << QStringList{"Session: Wayland, GNOME; Velmora's windows run through XWayland",
                       "Tray: none: install gnome-shell-extension-appindicator and turn it on in "
                       "Extensions; until then the notes open as an ordinary window",
                       "Screenshots: desktop portal (Screenshot, version 4)",
                       gnomeShortcuts,
                       "Colour scheme: desktop portal, no preference",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << true;

    // Without an X display in a Wayland session, the session line itself asks for XWayland. That,
    // together with the missing portals, makes the row missing.
    Facts bare = completeWayland();
    bare.screenshotPortal.reset();
    bare.globalShortcutsPortal.reset();
    bare.colorScheme.reset();
    bare.xDisplay = false;
    QTest::newRow("Wayland without portals or XWayland")
        << bare
        << QStringList{"Session: Wayland, KDE, without XWayland: install xwayland, which placing "
                       "the window under the tray icon and scans need",
                       "Tray: StatusNotifierItem host (org.kde.StatusNotifierWatcher)",
                       "Screenshots: none: " + portals,
                       noShortcuts,
                       "Colour scheme: no portal: the System theme cannot follow a dark desktop; " +
                           portals,
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << true;

    // A Wayland session's XWayland grabs no keys from native programs.
    Facts waylandGrabs = completeWayland();
    // With the portal backend chosen but no shortcuts portal, the generic advice is printed; this
    // alone does not count as missing.
    waylandGrabs.globalShortcutsPortal.reset();
    QTest::newRow("Wayland without the shortcuts portal")
        << waylandGrabs
        << QStringList{wayland,
                       "Tray: StatusNotifierItem host (org.kde.StatusNotifierWatcher)",
                       "Screenshots: desktop portal (Screenshot, version 4)",
                       noShortcuts,
                       "Colour scheme: desktop portal, prefers light",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << false;

    // While the portal is pending, each portal item prints that no answer came yet, and waiting
    // does not count as missing.
    Facts asking = completeWayland();
    asking.portalPending = true;
    asking.screenshotPortal.reset();
    asking.globalShortcutsPortal.reset();
    asking.colorScheme.reset();
    QTest::newRow("Wayland while the portal has not answered")
        << asking
        << QStringList{wayland,
                       "Tray: StatusNotifierItem host (org.kde.StatusNotifierWatcher)",
                       "Screenshots: no answer from the desktop portal yet",
                       "Global shortcuts: no answer from the desktop portal yet",
                       "Colour scheme: no answer from the desktop portal yet",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << false;

    // As tests choose them: grabs and X11 pictures inside a Wayland session.
    Facts chosenX11 = completeWayland();
    // The chosen backends win over the session kind: the X11 grab and X key grabs are printed even
    // under Wayland.
    chosenX11.screenshots = DesktopSession::Backend::X11;
    chosenX11.shortcuts = DesktopSession::Backend::X11;
    QTest::newRow("Wayland with the X11 backends chosen")
        << chosenX11
        << QStringList{wayland,
                       "Tray: StatusNotifierItem host (org.kde.StatusNotifierWatcher)",
                       "Screenshots: X11 grab",
                       "Global shortcuts: X key grabs",
                       "Colour scheme: desktop portal, prefers light",
                       "Text recognition: eng, ara, heb installed",
                       "Start at Login: on"}
        << false;

    // Text appended to the session bus line after its cause, for both rows of the loop below.
    const QString withoutBus =
        ", so Velmora reaches neither a StatusNotifierItem tray nor the desktop portal "
        "(screenshots, global shortcuts, the colour scheme); run Velmora in your desktop "
        "session, or start it with dbus-run-session velmora";
    // Both values of sessionBusAddress print the same lines except for the cause, which tells an
    // unset variable from one that names no answering bus.
    for (const bool addressSet : {false, true}) {
        Facts busless = completeWayland();
        busless.sessionBus = false;
        busless.sessionBusAddress = addressSet;
        busless.statusNotifierWatcher = false;
        busless.screenshotPortal.reset();
        busless.globalShortcutsPortal.reset();
        busless.colorScheme.reset();
        // addRow takes a printf-style format, so each pass of the loop gets its own row name.
        QTest::addRow("Wayland without a session bus, its address %s", addressSet ? "set" : "unset")
            << busless
            << QStringList{wayland,
                           "Session bus: none: " +
                               QString(addressSet
                                           ? "DBUS_SESSION_BUS_ADDRESS names no bus that answers"
                                           : "DBUS_SESSION_BUS_ADDRESS is not set") +
                               withoutBus,
                           "Tray: none: no session bus (see above)",
                           "Screenshots: none: no session bus (see above)",
                           noShortcuts,
                           "Colour scheme: none: no session bus (see above)",
                           "Text recognition: eng, ara, heb installed",
                           "Start at Login: on"}
            << true;
    }

    // Default facts apart from X11 and the languages: with no X display the session line asks for
    // the desktop session. Each item that needs a portal or a tray prints its advice.
    Facts console;
    console.kind = Kind::X11;
    console.wantedLanguages = {"ara", "heb", "eng"};
    console.installedLanguages = {"eng"};
    // The installed language is listed first; the two wanted but missing languages follow with the
    // packages that provide them.
    QTest::newRow("a text console")
        << console
        << QStringList{"Session: no X display: run Velmora in your desktop session",
                       "Tray: none: add a system tray (notification area) to a panel; until then "
                       "the notes open as an ordinary window",
                       "Screenshots: none: " + portals,
                       noShortcuts,
                       "Colour scheme: no portal: the System theme cannot follow a dark desktop; " +
                           portals,
                       "Text recognition: eng installed; missing ara, heb: sudo apt install "
                       "tesseract-ocr-ara tesseract-ocr-heb",
                       "Start at Login: off: tick Start at Login in the tray menu"}
        << true;

    // fra and chi_tra are listed as missing, with the underscore turned into a hyphen in the
    // package name. Because some languages are installed, the row is not missing.
    Facts french = completeX11();
    french.wantedLanguages = {"ara", "heb", "eng", "fra", "chi_tra"};
    QTest::newRow("the user's languages missing")
        << french
        << QStringList{"Session: X11, XFCE",
                       "Tray: XEmbed tray",
                       "Screenshots: X11 grab",
                       "Global shortcuts: X key grabs",
                       "Colour scheme: desktop portal, prefers light",
                       "Text recognition: eng, ara, heb installed; missing fra, chi_tra: sudo apt "
                       "install tesseract-ocr-fra tesseract-ocr-chi-tra",
                       "Start at Login: on"}
        << false;

    // Only osd installed counts as no language and as missing, and all three wanted languages are
    // named for installing.
    Facts noModels = completeX11();
    noModels.installedLanguages = {"osd"};
    QTest::newRow("no recognition model")
        << noModels
        << QStringList{"Session: X11, XFCE",
                       "Tray: XEmbed tray",
                       "Screenshots: X11 grab",
                       "Global shortcuts: X key grabs",
                       "Colour scheme: desktop portal, prefers light",
                       "Text recognition: no language installed: sudo apt install "
                       "tesseract-ocr-ara tesseract-ocr-heb tesseract-ocr-eng",
                       "Start at Login: on"}
        << true;
}

void TestDesktopCheck::printedLines()
{
    QFETCH(Facts, facts);
    QFETCH(QStringList, lines);
    QFETCH(bool, missing);

    QStringList printed;
    bool anyMissing = false;
    // Each item gives one printed line; the run counts as missing when any item is missing.
    for (const DesktopCheck::Item &item : DesktopCheck::items(facts)) {
        printed.append(DesktopCheck::line(item));
        anyMissing = anyMissing || item.missing;
    }
    QCOMPARE(printed, lines);
    QCOMPARE(anyMissing, missing);
}

void TestDesktopCheck::factsFromTheSessionBus_data()
{
    QTest::addColumn<bool>("watcher");
    QTest::addColumn<bool>("portal");
    QTest::addColumn<Versions>("versions");
    QTest::addColumn<std::optional<uint>>("colorScheme");

    const Versions both{{"org.freedesktop.portal.Screenshot", 3},
                        {"org.freedesktop.portal.GlobalShortcuts", 1}};
    // The rows cross a watcher on or off with a portal on or off. Versions and colour scheme reach
    // the facts only when the portal runs.
    QTest::newRow("nothing on the bus") << false << false << Versions() << std::optional<uint>();
    QTest::newRow("a StatusNotifierWatcher")
        << true << false << Versions() << std::optional<uint>();
    QTest::newRow("both portals and a dark scheme")
        << false << true << both << std::optional<uint>(1);
    QTest::newRow("a portal with screenshots only, no scheme")
        << true << true << Versions{{"org.freedesktop.portal.Screenshot", 2}}
        << std::optional<uint>();
}

void TestDesktopCheck::factsFromTheSessionBus()
{
    QFETCH(bool, watcher);
    QFETCH(bool, portal);
    QFETCH(Versions, versions);
    QFETCH(std::optional<uint>, colorScheme);

    // A home of the test's own with three empty model files, so the installed languages are
    // exactly eng, fra and osd.
    QTemporaryDir home;
    QDir(home.path()).mkpath("tessdata");
    for (const char *model : {"eng", "fra", "osd"})
        QFile(home.filePath(QString("tessdata/%1.traineddata").arg(model)))
            .open(QIODevice::WriteOnly);
    // The models, config folder, session type and desktop all point at the test's values. DISPLAY
    // is removed so that xDisplay comes out false.
    qputenv("TESSDATA_PREFIX", home.filePath("tessdata").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_SESSION_TYPE", "wayland");
    // Only the part of the desktop value before the colon is expected back in the facts.
    qputenv("XDG_CURRENT_DESKTOP", "KDE:Plasma");
    qunsetenv("DISPLAY");

    // A second, named connection to the session bus owns the watcher's service name, so
    // DesktopFacts sees that name owned by another client.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "watcher");
    if (watcher)
        QVERIFY(bus.registerService("org.kde.StatusNotifierWatcher"));
    // The fake portal is built in every row but started only when portal is true, so the other
    // rows see no portal at all.
    FakeDesktopPortal fake(versions, colorScheme);
    if (portal)
        QVERIFY(fake.start());

    DesktopFacts found;
    // The facts settle once every query has been answered; polling gives the asynchronous replies
    // time to arrive.
    QTRY_VERIFY(found.isSettled());
    const Facts facts = found.facts();
    // The watcher's name and connection are dropped before the checks, so a failing QCOMPARE
    // leaves nothing registered on the bus.
    bus.unregisterService("org.kde.StatusNotifierWatcher");
    QDBusConnection::disconnectFromBus("watcher");

    QCOMPARE(facts.kind, Kind::Wayland);
    // Under Wayland the screenshot backend is the portal even in the rows where no portal runs.
    QCOMPARE(facts.screenshots, DesktopSession::Backend::Portal);
    QCOMPARE(facts.desktop, QString("KDE"));
    QVERIFY(facts.sessionBus);
    QVERIFY(!facts.portalPending);
    QVERIFY(!facts.xDisplay);
    QVERIFY(!facts.xembedTray);
    QCOMPARE(facts.statusNotifierWatcher, watcher);
    // The expected version of an interface is its value in versions when the portal runs and
    // offers it, and none otherwise; e.g. the screenshots-only row expects 2 for Screenshot and no
    // GlobalShortcuts version.
    const auto version = [&](const QString &interface) {
        return portal && versions.contains(interface) ? std::optional(versions.value(interface))
                                                      : std::nullopt;
    };
    QCOMPARE(facts.screenshotPortal, version("org.freedesktop.portal.Screenshot"));
    QCOMPARE(facts.globalShortcutsPortal, version("org.freedesktop.portal.GlobalShortcuts"));
    QCOMPARE(facts.colorScheme, portal ? colorScheme : std::nullopt);
    QCOMPARE(facts.installedLanguages, (QStringList{"eng", "fra", "osd"}));
    // Only the first three wanted languages are compared; any after them are not fixed by this
    // test.
    QCOMPARE(facts.wantedLanguages.mid(0, 3), (QStringList{"ara", "heb", "eng"}));
    // The temporary config folder holds no autostart entry, so Start at Login is off.
    QVERIFY(!facts.startAtLogin);
}

namespace {

// A home of the test's own with recognition models, on a Wayland session without X.
struct WaylandHome {
    // Points the config folder into the temporary dir and sets a Wayland session without DISPLAY.
    // The variables stay set after the object is destroyed.
    WaylandHome()
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        qputenv("XDG_SESSION_TYPE", "wayland");
        qunsetenv("DISPLAY");
    }
    QTemporaryDir dir;
};

} // namespace

// The portal answers only after a while: the facts say so at once, and the answer when it comes.
void TestDesktopCheck::aSlowPortalIsAwaitedWithoutBlocking()
{
    WaylandHome home;
    // Offers Screenshot version 4 and colour scheme 1, each reply held back by the delay below.
    FakeDesktopPortal fake({{"org.freedesktop.portal.Screenshot", 4}}, 1);
    fake.setReplyDelay(1500ms);
    QVERIFY(fake.start());

    DesktopFacts found;
    QSignalSpy changed(&found, &DesktopFacts::changed);
    // Everything the bus and the X server were asked is on its way: nothing was waited for.
    QVERIFY(changed.isEmpty());
    // Right after construction the facts are unsettled and portalPending is set, with no change
    // signalled yet.
    QVERIFY(!found.isSettled());
    QVERIFY(found.facts().portalPending);
    // Ten seconds leaves room for the 1.5-second delay on every query made to the portal.
    QTRY_VERIFY_WITH_TIMEOUT(found.isSettled(), 10000);
    const Facts facts = found.facts();
    QVERIFY(!facts.portalPending);
    QCOMPARE(facts.screenshotPortal, std::optional<uint>(4));
    QCOMPARE(facts.colorScheme, std::optional<uint>(1));
}

void TestDesktopCheck::servicesThatComeOrGoLaterAreFollowed()
{
    WaylandHome home;
    DesktopFacts found;
    // Nothing is on the bus yet, so the first settled facts show no watcher and no screenshot
    // portal.
    QTRY_VERIFY(found.isSettled());
    QVERIFY(!found.facts().statusNotifierWatcher);
    QVERIFY(!found.facts().screenshotPortal);

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "watcher");
    QVERIFY(bus.registerService("org.kde.StatusNotifierWatcher"));
    QTRY_VERIFY(found.facts().statusNotifierWatcher);
    {
        // The fake portal lives only inside this block. Leaving the block stops it, and the facts
        // must then lose both its version and its colour scheme.
        FakeDesktopPortal fake({{"org.freedesktop.portal.Screenshot", 4}}, 2);
        QVERIFY(fake.start());
        QTRY_COMPARE(found.facts().screenshotPortal, std::optional<uint>(4));
        QCOMPARE(found.facts().colorScheme, std::optional<uint>(2));
    }
    QTRY_VERIFY(!found.facts().screenshotPortal);
    QVERIFY(!found.facts().colorScheme);
    bus.unregisterService("org.kde.StatusNotifierWatcher");
    // Releasing the service name must clear the watcher fact as well, not only the portal's facts.
    QTRY_VERIFY(!found.facts().statusNotifierWatcher);
    QDBusConnection::disconnectFromBus("watcher");
}

void TestDesktopCheck::checkWithoutASessionBusNamesTheBus_data()
{
    QTest::addColumn<QString>("address"); // DBUS_SESSION_BUS_ADDRESS; empty: unset
    QTest::addColumn<QString>("cause");
    QTest::newRow("unset") << QString() << "DBUS_SESSION_BUS_ADDRESS is not set";
    QTest::newRow("pointing nowhere") << "unix:path=/nonexistent/velmora-bus"
                                      << "DBUS_SESSION_BUS_ADDRESS names no bus";
}

void TestDesktopCheck::checkWithoutASessionBusNamesTheBus()
{
    QFETCH(QString, address);
    QFETCH(QString, cause);

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every variable that could lead the child to a bus or a display is removed first; the row's
    // address, if any, is then put back.
    for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    if (!address.isEmpty())
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    environment.insert("XDG_SESSION_TYPE", "wayland");
    // Where a bus would otherwise be looked for when no address is given.
    environment.insert("XDG_RUNTIME_DIR", home.path());
    // HOME and the config folder also point into the temporary dir, so the child reads no real
    // user settings or autostart entry.
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    QProcess check;
    check.setProcessEnvironment(environment);
    // The app runs as a separate process so that its environment can lack a session bus while the
    // test's own does not.
    check.start(VELMORA_APP, {"--check-desktop"});
    QVERIFY(check.waitForFinished(20000));
    const QString printed = QString::fromLocal8Bit(check.readAllStandardOutput());
    // A missing session bus counts as missing, so the command exits with 1.
    QCOMPARE(check.exitCode(), 1);
    QVERIFY2(printed.contains("Session bus: none: " + cause), qPrintable(printed));
    QVERIFY2(printed.contains("dbus-run-session velmora"), qPrintable(printed));
    // Without a bus, the advice points at the bus, not at installing the portal.
    QVERIFY2(!printed.contains("install xdg-desktop-portal"), qPrintable(printed));
}

// The command waits a few seconds, not the portal's 20: what has not answered by then is said.
void TestDesktopCheck::checkPrintsAPortalThatKeepsItWaitingAsNotKnown()
{
    WaylandHome home;
    FakeDesktopPortal fake({{"org.freedesktop.portal.Screenshot", 4}}, 1);
    // Each reply comes after 20 seconds, longer than the command waits.
    fake.setReplyDelay(20s);
    QVERIFY(fake.start());
    QProcess check;
    // The child is started without blocking: blocking in waitForFinished would keep this process
    // from ever serving the fake portal's reply.
    check.start(VELMORA_APP, {"--check-desktop"});
    // The portal is answered from this process's event loop.
    QTRY_VERIFY_WITH_TIMEOUT(check.state() == QProcess::NotRunning, 15000);
    const QString printed = QString::fromLocal8Bit(check.readAllStandardOutput());
    // The expected text ends with a newline, so the item's line must end right after the words,
    // not continue with more text.
    QVERIFY2(printed.contains("Screenshots: no answer from the desktop portal yet\n"),
             qPrintable(printed));
    QVERIFY2(printed.contains("Colour scheme: no answer from the desktop portal yet\n"),
             qPrintable(printed));
}

// Runs on a QCoreApplication; the test itself opens no window.
QTEST_GUILESS_MAIN(TestDesktopCheck)
#include "tst_DesktopCheck.moc"
