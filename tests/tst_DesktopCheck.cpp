// What `velmora --check-desktop` and the settings window tell of a desktop: the printed lines for
// fake desktops, and the facts read from a fake desktop's session bus.

#include "DesktopCheck.h"
#include "FakeDesktopPortal.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using Facts = DesktopCheck::Facts;
using Kind = DesktopSession::Kind;

// The interfaces a fake portal answers for, with their versions.
using Versions = QMap<QString, uint>;

Q_DECLARE_METATYPE(DesktopCheck::Facts)

class TestDesktopCheck : public QObject {
    Q_OBJECT

private slots:
    void printedLines_data();
    void printedLines();
    void factsFromTheSessionBus_data();
    void factsFromTheSessionBus();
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
    facts.colorScheme = 2;
    facts.installedLanguages = {"ara", "eng", "heb", "osd"};
    facts.wantedLanguages = {"ara", "heb", "eng"};
    facts.startAtLogin = true;
    return facts;
}

// A KDE Plasma session on Wayland that offers everything.
Facts completeWayland()
{
    Facts facts = completeX11();
    facts.kind = Kind::Wayland;
    facts.desktop = "KDE";
    facts.xembedTray = false;
    facts.statusNotifierWatcher = true;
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

    const QString wayland = "Session: Wayland, KDE; Velmora's windows run through XWayland";
    const QString portals = "install xdg-desktop-portal and your desktop's backend "
                            "(xdg-desktop-portal-kde, -gnome, -wlr, ...)";
    const QString noShortcuts = "Global shortcuts: none: bind velmora, velmora --new-note, "
                                "--quick-switcher or --scan in your desktop's keyboard settings "
                                "(see the README)";
    const QString gnomeShortcuts =
        "Global shortcuts: none: GNOME offers no global-shortcuts portal (GNOME's comes with "
        "version 48); bind the commands velmora, velmora --new-note, velmora --quick-switcher "
        "or velmora --scan to keys in Settings \u2192 Keyboard \u2192 View and Customise "
        "Shortcuts \u2192 Custom Shortcuts \u2192 +";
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

    Facts sni = completeX11();
    sni.statusNotifierWatcher = true;
    sni.colorScheme = 1;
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

    Facts console;
    console.kind = Kind::X11;
    console.wantedLanguages = {"ara", "heb", "eng"};
    console.installedLanguages = {"eng"};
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

    QTemporaryDir home;
    QDir(home.path()).mkpath("tessdata");
    for (const char *model : {"eng", "fra", "osd"})
        QFile(home.filePath(QString("tessdata/%1.traineddata").arg(model)))
            .open(QIODevice::WriteOnly);
    qputenv("TESSDATA_PREFIX", home.filePath("tessdata").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("XDG_CURRENT_DESKTOP", "KDE:Plasma");
    qunsetenv("DISPLAY");

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "watcher");
    if (watcher)
        QVERIFY(bus.registerService("org.kde.StatusNotifierWatcher"));
    FakeDesktopPortal fake(versions, colorScheme);
    if (portal)
        QVERIFY(fake.start());

    // Asked from a thread of its own: the fake portal answers on this one.
    Facts facts;
    const std::unique_ptr<QThread> asking(
        QThread::create([&facts] { facts = DesktopCheck::gather(std::chrono::seconds(1)); }));
    asking->start();
    QVERIFY(QTest::qWaitFor([&asking] { return asking->isFinished(); }, 10000));
    bus.unregisterService("org.kde.StatusNotifierWatcher");
    QDBusConnection::disconnectFromBus("watcher");

    QCOMPARE(facts.kind, Kind::Wayland);
    QCOMPARE(facts.desktop, QString("KDE"));
    QVERIFY(!facts.xDisplay);
    QVERIFY(!facts.xembedTray);
    QCOMPARE(facts.statusNotifierWatcher, watcher);
    const auto version = [&](const QString &interface) {
        return portal && versions.contains(interface) ? std::optional(versions.value(interface))
                                                      : std::nullopt;
    };
    QCOMPARE(facts.screenshotPortal, version("org.freedesktop.portal.Screenshot"));
    QCOMPARE(facts.globalShortcutsPortal, version("org.freedesktop.portal.GlobalShortcuts"));
    QCOMPARE(facts.colorScheme, portal ? colorScheme : std::nullopt);
    QCOMPARE(facts.installedLanguages, (QStringList{"eng", "fra", "osd"}));
    QCOMPARE(facts.wantedLanguages.mid(0, 3), (QStringList{"ara", "heb", "eng"}));
    QVERIFY(!facts.startAtLogin);
}

QTEST_GUILESS_MAIN(TestDesktopCheck)
#include "tst_DesktopCheck.moc"
