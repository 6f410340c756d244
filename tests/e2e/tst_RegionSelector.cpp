// The region selector on a real X server with two monitors side by side, driven by the pointer
// and the keyboard through xdotool (run in the X session of x11-session).

#include "OverlayPanel.h"
#include "ScreenCapture.h"
#include "ScreenRegionSelector.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <optional>

// Qt Test runs these slots in declaration order: initTestCase first, cleanup after each test
// function, cleanupTestCase last.
class TestRegionSelector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void freezingGrabsEveryScreenWhereItIs();
    void dragDeliversGlobalRect_data();
    void dragDeliversGlobalRect();
    void escapeCancelsOtherKeysDoNot();
    void onlyTheLeftButtonSelects();
    void overlayShowsTheFrozenScreenDimmedAndTheCutOut();
    void oneSelectionAtATime();
    void noScreensEndsAtOnce();
    void cleanup();
    void cleanupTestCase();

private:
    // One selection over freshly frozen screens, waited for until every overlay is exposed.
    void start();
    // Waits until the selection has ended and checks how it ended: once, after every overlay
    // hid, and the selector freed shortly after.
    void checkEnded();

    // Both windows live for the whole test case and are deleted in cleanupTestCase.
    QWidget *m_fullScreen = nullptr;
    QWidget *m_marker = nullptr;
    // Becomes null once the selector is deleted, which cleanup and checkEnded both test.
    QPointer<ScreenRegionSelector> m_selector;
    // Guarded pointers let checkEnded see that every panel was deleted.
    QList<QPointer<OverlayPanel>> m_panels;
    // Counted so that checkEnded can prove the completion ran exactly once.
    int m_completions = 0;
    bool m_overlayVisibleAtCompletion = false;
    std::optional<QRect> m_result;
};

namespace {

// Pure white makes the dimming exact: 255 * 3 / 4 is 191, as checked mid-drag.
const QColor fullScreenColour(255, 255, 255);
const QColor markerColour(200, 30, 30);

// Index 0 is the left 600x800 monitor and index 1 the right 680x600 one, as initTestCase verifies.
QScreen *screenAt(int index)
{
    return QGuiApplication::screens().at(index);
}

QPoint globalPoint(int screen, const QPoint &local)
{
    // Example: globalPoint(1, (100, 100)) is (700, 100).
    return screenAt(screen)->geometry().topLeft() + local;
}

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList moveTo(const QPoint &point)
{
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

QColor pixelOnScreen(const QPoint &global)
{
    // Reads the real display, overlays included. The point must lie on a screen, since screenAt
    // gives no screen elsewhere.
    QScreen *screen = QGuiApplication::screenAt(global);
    const QPoint local = global - screen->geometry().topLeft();
    return screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage().pixelColor(0, 0);
}

class FilledWidget : public QWidget {
public:
    FilledWidget(const QColor &colour, Qt::WindowFlags flags)
        : QWidget(nullptr, flags)
        , m_colour(colour)
    {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

} // namespace

void TestRegionSelector::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(screenAt(0)->geometry(), QRect(0, 0, 600, 800));
    QCOMPARE(screenAt(1)->geometry(), QRect(600, 0, 680, 600));

    // A full-screen window on the left screen, which the overlay has to cover, and a marker on the
    // right screen, which shows where each screen's picture comes from.
    m_fullScreen = new FilledWidget(fullScreenColour, Qt::Window);
    // Placed on the left screen first so that showFullScreen fills that monitor.
    m_fullScreen->setGeometry(screenAt(0)->geometry().adjusted(50, 50, -50, -50));
    m_fullScreen->showFullScreen();
    // Waits for the window manager to give the window the whole left screen.
    QTRY_COMPARE(m_fullScreen->geometry(), screenAt(0)->geometry());
    // Bypassing the window manager puts the marker exactly where set, without a frame.
    m_marker = new FilledWidget(markerColour, Qt::Window | Qt::FramelessWindowHint |
                                                  Qt::X11BypassWindowManagerHint);
    // Covers global (700, 100) to (749, 149).
    m_marker->setGeometry(QRect(globalPoint(1, QPoint(100, 100)), QSize(50, 50)));
    m_marker->show();
    // Polls until both windows are really drawn, since the pixel checks of later tests read them.
    QTRY_COMPARE(pixelOnScreen(QPoint(300, 300)), fullScreenColour);
    QTRY_COMPARE(pixelOnScreen(globalPoint(1, QPoint(120, 120))), markerColour);
}

void TestRegionSelector::cleanupTestCase()
{
    delete m_fullScreen;
    delete m_marker;
}

void TestRegionSelector::cleanup()
{
    // A test that failed mid-drag leaves its selection running; the next one needs the screens.
    if (m_selector) {
        // Releases a held button, then Escape cancels; the selector then deletes itself.
        xdotool({"mouseup", "1", "key", "Escape"});
        QTRY_VERIFY(!m_selector);
    }
}

void TestRegionSelector::freezingGrabsEveryScreenWhereItIs()
{
    const QList<ScreenCapture::FrozenScreen> frozen = ScreenCapture::freezeScreens();
    QCOMPARE(frozen.size(), 2);
    QCOMPARE(frozen[1].image.size(), QSize(680, 600));
    // Exactly the marker's rectangle, so both corners show its colour.
    const QImage marker = ScreenCapture::capture(frozen, QRect(700, 100, 50, 50));
    QCOMPARE(marker.size(), QSize(50, 50));
    QCOMPARE(marker.pixelColor(0, 0), markerColour);
    QCOMPARE(marker.pixelColor(49, 49), markerColour);
    // Ends at x 699, one pixel left of the marker: pixel (9, 9) is global (699, 109).
    const QImage beside = ScreenCapture::capture(frozen, QRect(690, 100, 10, 10));
    QVERIFY(beside.pixelColor(9, 9) != markerColour);
    // Global (10, 100) lies on the left screen, under the full-screen window.
    QCOMPARE(ScreenCapture::capture(frozen, QRect(10, 100, 10, 10)).pixelColor(0, 0),
             fullScreenColour);
}

void TestRegionSelector::start()
{
    // Reset on each call, because one test function may run several selections.
    m_completions = 0;
    m_overlayVisibleAtCompletion = false;
    m_result.reset();
    m_selector = ScreenRegionSelector::select(
        ScreenCapture::freezeScreens(), [this](std::optional<QRect> rect) {
            ++m_completions;
            m_result = rect;
            // Records whether any overlay was still visible when the completion ran.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (qobject_cast<OverlayPanel *>(window) && window->isVisible())
                    m_overlayVisibleAtCompletion = true;
            }
        });
    QVERIFY(m_selector);
    m_panels.clear();
    for (OverlayPanel *panel : m_selector->panels()) {
        m_panels.append(panel);
        // Input from xdotool only reaches the panels once they are exposed.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    QCOMPARE(m_panels.size(), 2);
    // One panel per screen, each covering its screen exactly.
    QCOMPARE(m_panels[0]->geometry(), screenAt(0)->geometry());
    QCOMPARE(m_panels[1]->geometry(), screenAt(1)->geometry());
}

void TestRegionSelector::checkEnded()
{
    QTRY_COMPARE(m_completions, 1);
    QVERIFY(!m_overlayVisibleAtCompletion);
    // Once freed, nothing can call the completion again.
    QTRY_VERIFY(!m_selector);
    for (const QPointer<OverlayPanel> &panel : std::as_const(m_panels))
        QVERIFY(!panel);
    // Checked again after the selector is gone, so no late second call slips through.
    QCOMPARE(m_completions, 1);
}

void TestRegionSelector::dragDeliversGlobalRect_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<std::optional<QRect>>("expected");

    // Local (10, 20) to (110, 70) on the right screen is global (610, 20) to (710, 70), a 100x50
    // rectangle.
    QTest::newRow("right screen") << 1 << QPoint(10, 20) << QPoint(110, 70)
                                  << std::optional(QRect(610, 20, 100, 50));
    QTest::newRow("right screen, bottom right to top left")
        << 1 << QPoint(110, 70) << QPoint(10, 20) << std::optional(QRect(610, 20, 100, 50));
    QTest::newRow("left screen, over a full-screen window")
        << 0 << QPoint(200, 300) << QPoint(500, 650) << std::optional(QRect(200, 300, 300, 350));
    // Starts at global (700, 100) and ends at (500, 650) on the left screen; normalised, that is x
    // 500, width 200, y 100, height 550.
    QTest::newRow("onto the other screen: past this one's edges")
        << 1 << QPoint(100, 100) << QPoint(-100, 650) << std::optional(QRect(500, 100, 200, 550));
    // Together with the rows below, these fix the smallest side at 3: 3x3 counts, while a side of
    // 2 cancels however long the other side is.
    QTest::newRow("3 x 3 counts") << 0 << QPoint(40, 40) << QPoint(43, 43)
                                  << std::optional(QRect(40, 40, 3, 3));
    QTest::newRow("2 x 200 cancels")
        << 1 << QPoint(40, 40) << QPoint(42, 240) << std::optional<QRect>();
    QTest::newRow("200 x 2 cancels")
        << 0 << QPoint(40, 40) << QPoint(240, 42) << std::optional<QRect>();
    QTest::newRow("a click cancels")
        << 1 << QPoint(40, 40) << QPoint(40, 40) << std::optional<QRect>();
}

void TestRegionSelector::dragDeliversGlobalRect()
{
    QFETCH(int, screen);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(std::optional<QRect>, expected);

    start();
    const QPoint start = globalPoint(screen, from);
    // Built from the local difference, so the end may fall off the starting screen.
    const QPoint end = start + (to - from);
    QVERIFY(xdotool(moveTo(start) + QStringList{"mousedown", "1"}));
    if (end != start) {
        // A move through the midpoint gives motion between press and release; a click row skips
        // the moves.
        QVERIFY(xdotool(moveTo((start + end) / 2)));
        QVERIFY(xdotool(moveTo(end)));
    }
    QVERIFY(xdotool({"mouseup", "1"}));
    checkEnded();
    QCOMPARE(m_result, expected);
}

void TestRegionSelector::escapeCancelsOtherKeysDoNot()
{
    // Another key first: the drag after it still selects.
    start();
    // Neither "a" nor Return may cancel or end the selection.
    QVERIFY(xdotool({"key", "a", "Return"}));
    QVERIFY(xdotool(moveTo(QPoint(100, 100)) + QStringList{"mousedown", "1"} + moveTo({150, 150}) +
                    QStringList{"mouseup", "1"}));
    checkEnded();
    QCOMPARE(m_result, std::optional(QRect(100, 100, 50, 50)));

    start();
    QVERIFY(xdotool({"key", "Escape"}));
    checkEnded();
    QCOMPARE(m_result, std::nullopt);
}

// Right and middle clicks, before a drag or during one, neither cancel nor end it.
void TestRegionSelector::onlyTheLeftButtonSelects()
{
    start();
    // Right and middle clicks before the press; the drag from (100, 100) to (150, 160) still gives
    // 50x60.
    QVERIFY(xdotool(moveTo(QPoint(100, 100)) + QStringList{"click", "3", "click", "2"}));
    QVERIFY(xdotool(QStringList{"mousedown", "1"} + moveTo({130, 130}) + QStringList{"click", "3"} +
                    moveTo({150, 160}) + QStringList{"mouseup", "1"}));
    checkEnded();
    QCOMPARE(m_result, std::optional(QRect(100, 100, 50, 60)));
}

void TestRegionSelector::overlayShowsTheFrozenScreenDimmedAndTheCutOut()
{
    start();
    const QPoint start(100, 100);
    // The button stays down while the pixels are read.
    QVERIFY(xdotool(moveTo(start) + QStringList{"mousedown", "1"} + moveTo({300, 250})));
    // Inside the cut-out the full-screen window shows as it was; outside, dimmed by a quarter.
    QTRY_COMPARE(pixelOnScreen(QPoint(200, 200)), fullScreenColour);
    QCOMPARE(pixelOnScreen(QPoint(400, 400)), QColor(191, 191, 191));
    // Lies on the cut-out's top edge, y 100, where the outline is drawn.
    const QColor outline = pixelOnScreen(QPoint(200, 100));
    QVERIFY2(outline.blue() > 200 && outline.red() < 80, qPrintable(outline.name()));
    // The right screen is dimmed too, its marker included.
    const QColor dimmedMarker = pixelOnScreen(globalPoint(1, QPoint(120, 120)));
    // Marker red 200 dims to 150 and green 30 dims to 22, each within 1.
    QVERIFY2(std::abs(dimmedMarker.red() - markerColour.red() * 3 / 4) <= 1 &&
                 std::abs(dimmedMarker.green() - markerColour.green() * 3 / 4) <= 1,
             qPrintable(dimmedMarker.name()));
    // A picture of the whole display mid-drag, for a person to look at.
    if (const char *path = std::getenv("REGION_SELECTOR_SCREENSHOT"))
        QProcess::execute(QStringLiteral("import"), {"-window", "root", path});
    QVERIFY(xdotool({"mouseup", "1"}));
    checkEnded();
    QCOMPARE(m_result, std::optional(QRect(100, 100, 200, 150)));
}

void TestRegionSelector::oneSelectionAtATime()
{
    start();
    // Starts non-empty, so an empty value afterwards shows that the refused call reported a
    // cancel.
    std::optional<QRect> second = QRect(1, 1, 1, 1);
    // A second select while one runs returns no selector and calls its completion with nothing.
    QCOMPARE(ScreenRegionSelector::select(ScreenCapture::freezeScreens(),
                                          [&second](std::optional<QRect> rect) { second = rect; }),
             nullptr);
    QCOMPARE(second, std::nullopt);
    QVERIFY(xdotool({"key", "Escape"}));
    checkEnded();
}

void TestRegionSelector::noScreensEndsAtOnce()
{
    int completions = 0;
    std::optional<QRect> result = QRect(1, 1, 1, 1);
    const QPointer<ScreenRegionSelector> selector =
        ScreenRegionSelector::select({}, [&](std::optional<QRect> rect) {
            ++completions;
            result = rect;
        });
    // With no screens the completion runs before select returns.
    QCOMPARE(completions, 1);
    QCOMPARE(result, std::nullopt);
    // The selector still deletes itself later, without calling the completion again.
    QTRY_VERIFY(!selector);
    QCOMPARE(completions, 1);
}

int main(int argc, char *argv[])
{
    // Two monitors side by side on the session's one 1280x800 screen, of different heights, made
    // before the application reads the screens.
    if (std::system("xrandr --setmonitor L 600/159x800/212+0+0 screen >/dev/null"
                    " && xrandr --setmonitor R 680/180x600/159+600+0 none >/dev/null") != 0)
        return 1;
    QApplication app(argc, argv);
    TestRegionSelector test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RegionSelector.moc"
