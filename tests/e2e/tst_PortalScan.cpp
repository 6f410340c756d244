// Scanning as in a Wayland session: the application believes it runs under Wayland (WAYLAND_DISPLAY
// is set) but still talks to a real X server with two monitors, and takes the screen from a fake
// desktop screenshot portal on the session's bus (run in the X session of x11-session).

#include "Alert.h"
#include "FakeScreenshotPortal.h"
#include "LaunchedApp.h"
#include "OverlayPanel.h"
#include "ScreenCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using Answer = FakeScreenshotPortal::Answer;

class TestPortalScan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scanReadsTheRegionFromThePortalPicture();
    void cancelInThePortalEndsTheScanQuietly();
    void withoutAnAnswerTheAlertExplains();
    void aDesktopThatFailsItsGrabsIsNamed();
};

namespace {

// What the portal shows of the desktop, unlike what the X server shows (a grey desktop): a blue
// block on the left monitor and a line of text on the right one.
const QRect blueBlock(100, 100, 200, 150);
const QString portalText = QStringLiteral("Portal 4217");
const QRect textBox(700, 180, 400, 80);
const QColor paper(244, 240, 232);

QImage desktopPicture()
{
    QImage picture(1280, 800, QImage::Format_RGB32);
    picture.fill(paper);
    QPainter painter(&picture);
    painter.fillRect(blueBlock, Qt::blue);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(textBox, Qt::AlignCenter, portalText);
    return picture;
}

QColor pixelOnScreen(const QPoint &global)
{
    QScreen *screen = QGuiApplication::screenAt(global);
    const QPoint local = global - screen->geometry().topLeft();
    return screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage().pixelColor(0, 0);
}

QColor dimmed(const QColor &colour)
{
    return QColor(colour.red() * 3 / 4, colour.green() * 3 / 4, colour.blue() * 3 / 4);
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1;
}

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList moveTo(const QPoint &point)
{
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

// Shows the notes window and presses its scan button, which hides it.
void startScan(LaunchedApp &app)
{
    QWidget *window = app.delegate.windowController().window();
    app.delegate.newNote();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *scan = window->findChild<QAbstractButton *>(QStringLiteral("scanButton"));
    QVERIFY(scan);
    QTest::mouseClick(scan, Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

} // namespace

void TestPortalScan::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens().at(1)->geometry(), QRect(600, 0, 680, 600));
    QVERIFY(ScreenCapture::grabsNeedPortal());
}

void TestPortalScan::scanReadsTheRegionFromThePortalPicture()
{
    TestHome home;
    LaunchedApp app(home);
    QTemporaryDir folder;
    FakeScreenshotPortal portal(desktopPicture(), folder.path(), {Answer::Picture});
    QVERIFY(portal.start());

    startScan(app);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(visibleOverlays().size(), 2);
    for (OverlayPanel *overlay : visibleOverlays())
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QCOMPARE(portal.interactiveAsks(), QList{false});

    // Both monitors show their part of the portal's picture, dimmed, not what X shows.
    QTRY_VERIFY(near(pixelOnScreen(blueBlock.center()), dimmed(Qt::blue)));
    QVERIFY(near(pixelOnScreen(QPoint(1200, 500)), dimmed(paper)));

    const QPoint from = textBox.topLeft() - QPoint(20, 10);
    const QPoint to = textBox.bottomRight() + QPoint(20, 10);
    QVERIFY(xdotool(moveTo(from) + QStringList{"mousedown", "1"} + moveTo((from + to) / 2) +
                    moveTo(to)));
    QTRY_VERIFY(near(pixelOnScreen(textBox.topLeft()), paper));
    // A picture of the whole display mid-drag, for a person to look at.
    if (const char *path = std::getenv("PORTAL_SCAN_SCREENSHOT"))
        QProcess::execute(QStringLiteral("import"), {"-window", "root", path});
    QVERIFY(xdotool({"mouseup", "1"}));

    QWidget *window = app.delegate.windowController().window();
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
    QCOMPARE(app.store->notes().size(), 3);
    const Note note = app.store->notes().last();
    QCOMPARE(app.store->selectedID(), note.id);
    QVERIFY2(note.title.startsWith(QStringLiteral("Scanned ")), qPrintable(note.title));
    QCOMPARE(note.text.trimmed(), portalText);
}

// Cancelling the portal's dialog ends the scan like cancelling the selection: no overlay, no
// alert, no note, and the window back.
void TestPortalScan::cancelInThePortalEndsTheScanQuietly()
{
    TestHome home;
    LaunchedApp app(home);
    QTemporaryDir folder;
    FakeScreenshotPortal portal(desktopPicture(), folder.path(),
                                {Answer::EndOtherwise, Answer::Cancel});
    QVERIFY(portal.start());
    Alert::setNextAnswer(Alert::Answer::Confirmed);

    startScan(app);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(app.delegate.windowController().window()->isVisible());
    QCOMPARE(portal.interactiveAsks(), QList({false, true}));
    QVERIFY(visibleOverlays().isEmpty());
    QCOMPARE(Alert::takeLastShown(), std::nullopt);
    QCOMPARE(app.store->notes().size(), 2);
}

// A portal that never replies: the scan waits for it alone (a second start does nothing), then
// explains, shows the window again, and a later scan asks again.
void TestPortalScan::withoutAnAnswerTheAlertExplains()
{
    TestHome home;
    LaunchedApp app(home);
    QTemporaryDir folder;
    FakeScreenshotPortal portal(desktopPicture(), folder.path(), {Answer::Silent});
    QVERIFY(portal.start());
    Alert::setNextAnswer(Alert::Answer::Confirmed);

    startScan(app);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(portal.interactiveAsks().size(), 1);
    app.delegate.startOCRCapture();
    QWidget *window = app.delegate.windowController().window();
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
    QCOMPARE(portal.interactiveAsks().size(), 1);

    const std::optional<Alert::Content> shown = Alert::takeLastShown();
    QVERIFY(shown);
    QCOMPARE(shown->style, Alert::Style::Warning);
    QCOMPARE(shown->message, QString("Screen capture is not available"));
    QVERIFY2(shown->informativeText.contains("screenshot portal") &&
                 shown->informativeText.contains("xdg-desktop-portal"),
             qPrintable(shown->informativeText));
    QCOMPARE(shown->confirmButton, QString("OK"));
    QVERIFY(shown->cancelButton.isEmpty());
    QVERIFY(visibleOverlays().isEmpty());
    QCOMPARE(app.store->notes().size(), 2);

    Alert::setNextAnswer(Alert::Answer::Confirmed);
    app.delegate.startOCRCapture();
    QTRY_COMPARE(portal.interactiveAsks().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 15000);
    QVERIFY(Alert::takeLastShown());
}

// A portal that answers every request without its dialog as cancelled, as Plasma 5.27's does when
// its grab fails: asked three times, then the alert says that the desktop's screenshot failed,
// rather than that a portal is missing, or nothing at all.
void TestPortalScan::aDesktopThatFailsItsGrabsIsNamed()
{
    TestHome home;
    LaunchedApp app(home);
    QTemporaryDir folder;
    FakeScreenshotPortal portal(desktopPicture(), folder.path(), {Answer::Cancel});
    QVERIFY(portal.start());
    Alert::setNextAnswer(Alert::Answer::Confirmed);

    startScan(app);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(app.delegate.windowController().window()->isVisible());
    QCOMPARE(portal.interactiveAsks(), QList({false, false, false}));
    const std::optional<Alert::Content> shown = Alert::takeLastShown();
    QVERIFY(shown);
    QCOMPARE(shown->message, QString("The desktop's screenshot failed"));
    QVERIFY2(!shown->informativeText.contains("xdg-desktop-portal"),
             qPrintable(shown->informativeText));
    QVERIFY(visibleOverlays().isEmpty());
    QCOMPARE(app.store->notes().size(), 2);
}

int main(int argc, char *argv[])
{
    // Two monitors side by side on the session's one 1280x800 screen, of different heights, made
    // before the application reads the screens.
    if (std::system("xrandr --setmonitor L 600/159x800/212+0+0 screen >/dev/null"
                    " && xrandr --setmonitor R 680/180x600/159+600+0 none >/dev/null") != 0)
        return 1;
    QApplication app(argc, argv);
    // Set only now, so that Qt itself stays on the X server.
    qputenv("WAYLAND_DISPLAY", "wayland-velmora-test");
    TestPortalScan test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PortalScan.moc"
