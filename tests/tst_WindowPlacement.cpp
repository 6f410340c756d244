#include "WindowPlacement.h"

#include <QTest>

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void hangsUnderTheIcon_data();
    void hangsUnderTheIcon();
    void restoresTheStoredSizeOrThePreset_data();
    void restoresTheStoredSizeOrThePreset();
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
    QTest::newRow("nothing stored") << 0.0 << 0.0 << preset;
    QTest::newRow("height too small: both from the preset") << 300.0 << 150.0 << preset;
    QTest::newRow("width too small") << 279.0 << 500.0 << preset;
    QTest::newRow("exactly the minimum") << 280.0 << 180.0 << QSize(280, 180);
    QTest::newRow("a resized window") << 500.0 << 400.0 << QSize(500, 400);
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

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
