/*
 * Checks the geometry of WindowPlacement through table-driven cases: where a frame opens next to a
 * tray icon or pointer inside the available area, which size is restored from stored width and
 * height, and whether a frame size was set by the window manager rather than by the user. Each
 * test calls one function with fixed inputs, so the program runs without a GUI.
 */
#include "WindowPlacement.h"

#include <QTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void hangsUnderTheIcon_data();
    void hangsUnderTheIcon();
    void restoresTheStoredSizeOrThePreset_data();
    void restoresTheStoredSizeOrThePreset();
    void tellsTheWindowManagersSizesFromTheUsers_data();
    void tellsTheWindowManagersSizesFromTheUsers();
};

void TestWindowPlacement::hangsUnderTheIcon_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("origin");

    const QRect topPanel(0, 24, 1280, 776); // a 24 px panel at the top of a 1280 x 800 screen
    QTest::newRow("centred under the icon")
        << QRect(600, 1, 22, 22) << topPanel << QSize(420, 340) << QPoint(401, 24);
    QTest::newRow("icon near the right end")
        << QRect(1257, 1, 22, 22) << topPanel << QSize(420, 340) << QPoint(860, 24);
    QTest::newRow("icon 100 from the left edge")
        << QRect(89, 1, 22, 22) << topPanel << QSize(420, 340) << QPoint(0, 24);
    QTest::newRow("wider than the screen: right edges meet")
        << QRect(600, 1, 22, 22) << topPanel << QSize(1500, 340) << QPoint(-220, 24);
    QTest::newRow("taller than the screen: not clamped")
        << QRect(600, 1, 22, 22) << topPanel << QSize(420, 1000) << QPoint(401, 24);
    QTest::newRow("panel at the bottom: bottom edges meet")
        << QRect(1257, 777, 22, 22) << QRect(0, 0, 1280, 776) << QSize(420, 340)
        << QPoint(860, 436);
    QTest::newRow("second monitor to the right")
        << QRect(3000, 2, 20, 20) << QRect(1440, 30, 1920, 1050) << QSize(420, 340)
        << QPoint(2800, 30);
    QTest::newRow("pointer position as the anchor")
        << QRect(640, 10, 1, 1) << topPanel << QSize(420, 340) << QPoint(431, 24);
    // A tray that keeps no room of its own, a window among the others (trayer under weston): the
    // window opens next to the icon, not over it.
    const QRect screen(0, 0, 1200, 760);
    QTest::newRow("tray inside the work area: below the icon")
        << QRect(33, 33, 22, 22) << screen << QSize(420, 340) << QPoint(0, 55);
    QTest::newRow("tray inside the work area, low: above the icon")
        << QRect(600, 700, 22, 22) << screen << QSize(420, 340) << QPoint(401, 360);
}

void TestWindowPlacement::hangsUnderTheIcon()
{
    QFETCH(QRect, anchor);
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, origin);
    QCOMPARE(WindowPlacement::frameOrigin(anchor, available, frame), origin);
}

void TestWindowPlacement::restoresTheStoredSizeOrThePreset_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("restored");

    const QSize preset(420, 340);
    // The minimum is 280 × 180: below it in either dimension, or a stored value that is zero,
    // negative or not a number, gives the whole preset.
    QTest::newRow("nothing stored") << 0.0 << 0.0 << preset;
    QTest::newRow("height too small: both from the preset") << 300.0 << 150.0 << preset;
    QTest::newRow("width too small") << 279.0 << 500.0 << preset;
    QTest::newRow("exactly the minimum") << 280.0 << 180.0 << QSize(280, 180);
    QTest::newRow("a resized window") << 500.0 << 400.0 << QSize(500, 400);
    // Each dimension too large is cut to the screen, 1280 × 800, rather than replaced by the
    // preset.
    QTest::newRow("larger than the screen") << 1e300 << 2000.0 << QSize(1280, 800);
    QTest::newRow("infinite") << qInf() << qInf() << QSize(1280, 800);
    QTest::newRow("not a number") << qQNaN() << 400.0 << preset;
    QTest::newRow("negative") << -1e300 << 400.0 << preset;
}

void TestWindowPlacement::restoresTheStoredSizeOrThePreset()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, restored);
    QCOMPARE(WindowPlacement::restoredFrameSize(width, height, QSize(420, 340), QSize(1280, 800)),
             restored);
}

void TestWindowPlacement::tellsTheWindowManagersSizesFromTheUsers_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<bool>("imposed");

    // The work area of a 1440 x 900 screen under a 24-pixel panel, and at twice the scale.
    QTest::newRow("maximised") << QSize(1440, 876) << QSize(420, 340) << true;
    QTest::newRow("maximised, a border's width short")
        << QSize(1438, 874) << QSize(420, 340) << true;
    // Filling one dimension counts only when the size asked for there was larger than the work
    // area, here 1120 cut to 876.
    QTest::newRow("cut to the screen's height") << QSize(720, 876) << QSize(720, 1120) << true;
    QTest::newRow("cut to the screen's width") << QSize(1440, 560) << QSize(1600, 560) << true;
    QTest::newRow("dragged larger") << QSize(500, 400) << QSize(420, 340) << false;
    QTest::newRow("dragged smaller") << QSize(300, 200) << QSize(420, 340) << false;
    // Reaching the full height after asking for 400 is taken as the user's drag, not as imposed.
    QTest::newRow("dragged to the full height") << QSize(500, 876) << QSize(500, 400) << false;
    QTest::newRow("dragged shorter from a cut size")
        << QSize(720, 700) << QSize(720, 1120) << false;
}

void TestWindowPlacement::tellsTheWindowManagersSizesFromTheUsers()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, asked);
    QFETCH(bool, imposed);
    QCOMPARE(WindowPlacement::isImposedFrameSize(frame, asked, QSize(1440, 876)), imposed);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
