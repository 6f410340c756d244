// Choosing the screen that shows a rectangle, converting the rectangle to its pixels, and cutting
// those pixels out of frozen screen images.

#include "ScreenCapture.h"

#include <QPainter>
#include <QTest>

class TestScreenCapture : public QObject {
    Q_OBJECT

private slots:
    void screenChoiceAndConversion_data();
    void screenChoiceAndConversion();
    void captureCutsFromTheChosenScreen_data();
    void captureCutsFromTheChosenScreen();
    void desktopPictureIsCutPerScreen_data();
    void desktopPictureIsCutPerScreen();
};

namespace {

// A 1440x900 screen with a 1920x1080 one to its right, their bottoms level, in Qt's coordinates.
const QRect left(0, 0, 1440, 900);
// Top at -180, so its bottom is -180 + 1080 = 900, level with the left screen's bottom.
const QRect rightLevelBottoms(1440, -180, 1920, 1080);
// Tops level at 0, so the two screens share the rows from 0 to 900.
const QRect rightLevelTops(1440, 0, 1920, 1080);

} // namespace

// Columns: the screens' geometries in Qt's coordinates, the rectangle in points, the device pixel
// ratio, the screen index expected from screenIndexFor (-1 for none) and the rectangle expected in
// that screen's own device pixels.
void TestScreenCapture::screenChoiceAndConversion_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("one screen") << QList{left} << QRect(100, 100, 200, 100) << 1.0 << 0
                                << QRect(100, 100, 200, 100);
    // Offsets from that screen's origin: 1500 - 1440 = 60 and -150 - (-180) = 30.
    QTest::newRow("wholly on the second screen")
        << QList{left, rightLevelBottoms} << QRect(1500, -150, 50, 50) << 1.0 << 1
        << QRect(60, 30, 50, 50);
    // Spans x 1140 to 1540: 300 points on the left screen and 100 on the right. The result is not
    // clipped to the chosen screen.
    QTest::newRow("straddling, more on the left: past the left screen's right edge")
        << QList{left, rightLevelTops} << QRect(1140, 100, 400, 100) << 1.0 << 0
        << QRect(1140, 100, 400, 100);
    // 100 points on the left and 300 on the right. The offset 1340 - 1440 = -100 stays negative,
    // so nothing is clipped.
    QTest::newRow("straddling, more on the right")
        << QList{left, rightLevelTops} << QRect(1340, 100, 400, 100) << 1.0 << 1
        << QRect(-100, 100, 400, 100);
    // 100 points on each screen: a tie keeps the lower index.
    QTest::newRow("straddling evenly goes to the earlier screen")
        << QList{left, rightLevelTops} << QRect(1340, 100, 200, 100) << 1.0 << 0
        << QRect(1340, 100, 200, 100);
    // The rectangle ends at (900, 700). That is inside the 1024x768 screen but only 100x100 of it
    // lies on the 800x600 one.
    QTest::newRow("containment before a larger overlap")
        << QList{QRect(0, 0, 800, 600), QRect(0, 0, 1024, 768)} << QRect(700, 500, 200, 200) << 1.0
        << 1 << QRect(700, 500, 200, 200);
    // The first screen sits at the origin, so the expected pixels equal the rectangle.
    QTest::newRow("outside every screen: the first")
        << QList{left, rightLevelTops} << QRect(5000, 5000, 10, 10) << 1.0 << 0
        << QRect(5000, 5000, 10, 10);
    QTest::newRow("device pixel ratio 2")
        << QList{left} << QRect(100, 100, 200, 100) << 2.0 << 0 << QRect(200, 200, 400, 200);
    // The second screen's offset (60, 30, 50, 50), doubled.
    QTest::newRow("device pixel ratio 2, second screen")
        << QList{left, rightLevelBottoms} << QRect(1500, -150, 50, 50) << 2.0 << 1
        << QRect(120, 60, 100, 100);
    // Each edge is scaled on its own. The left edge is 1 * 1.5 = 1.5, rounded to 2, and the right
    // edge is 4 * 1.5 = 6, so the width is 6 - 2 = 4.
    QTest::newRow("device pixel ratio 1.5 rounds both edges")
        << QList{left} << QRect(1, 1, 3, 3) << 1.5 << 0 << QRect(2, 2, 4, 4);
    QTest::newRow("no screens") << QList<QRect>{} << QRect(0, 0, 10, 10) << 1.0 << -1 << QRect();
}

void TestScreenCapture::screenChoiceAndConversion()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, rect);
    QFETCH(qreal, ratio);
    QFETCH(int, index);
    QFETCH(QRect, pixels);

    QCOMPARE(ScreenCapture::screenIndexFor(screens, rect), index);
    // Guards the "no screens" row, where screens[-1] would be out of range.
    if (index >= 0)
        QCOMPARE(ScreenCapture::toScreenPixels(rect, screens[index], ratio), pixels);
}

namespace {

// A screen whose every pixel tells its own position and the screen it belongs to.
ScreenCapture::FrozenScreen syntheticScreen(const QRect &geometry, qreal ratio, int tag)
{
    // Sized in device pixels. At ratio 2, a 20x10 screen gives 40x20.
    QImage image((geometry.size() * ratio), QImage::Format_RGB32);
    // Red holds x, green holds y and blue holds the tag. The screens here stay below 256 pixels a
    // side, so qRgb's 8-bit channels keep each value unchanged.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, tag));
    }
    // The image then reports its size in points, as the geometry does.
    image.setDevicePixelRatio(ratio);
    return {geometry, ratio, image};
}

} // namespace

void TestScreenCapture::captureCutsFromTheChosenScreen_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("topLeft");

    // The left screen is 40x30 points at ratio 1; the right one 20x10 points at ratio 2.
    QTest::newRow("left screen") << QRect(3, 4, 5, 6) << QSize(5, 6) << qRgb(3, 4, 1);
    // Local point (2, 1) doubled is pixel (4, 2). The 5x3 points become 10x6 pixels.
    QTest::newRow("right screen in device pixels")
        << QRect(42, 1, 5, 3) << QSize(10, 6) << qRgb(4, 2, 2);
    // Both screens hold 5x5 points of it, so the tie goes to the left screen. Unlike
    // toScreenPixels, the cut is clipped to that screen's image, leaving 5x5.
    QTest::newRow("straddling: only the chosen screen's part")
        << QRect(35, 5, 10, 5) << QSize(5, 5) << qRgb(35, 5, 1);
    // An invalid QSize marks rows where a null image is expected.
    QTest::newRow("outside every screen") << QRect(100, 100, 5, 5) << QSize() << QRgb(0);
    QTest::newRow("no width") << QRect(3, 4, 0, 6) << QSize() << QRgb(0);
}

void TestScreenCapture::captureCutsFromTheChosenScreen()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, size);
    QFETCH(QRgb, topLeft);

    const QList<ScreenCapture::FrozenScreen> frozen{syntheticScreen(QRect(0, 0, 40, 30), 1, 1),
                                                    syntheticScreen(QRect(40, 0, 20, 10), 2, 2)};
    const QImage image = ScreenCapture::capture(frozen, rect);
    if (!size.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixel(0, 0), topLeft);
    // Red and green count pixels from the top-left. The bottom-right must therefore exceed it by
    // width - 1 and height - 1, and keep the same blue. That proves an unscaled, contiguous cut
    // from one screen.
    const QRgb first = image.pixel(0, 0);
    QCOMPARE(image.pixel(size.width() - 1, size.height() - 1),
             qRgb(qRed(first) + size.width() - 1, qGreen(first) + size.height() - 1, qBlue(first)));
    // With no screens there is nothing to cut, whatever the rectangle.
    QCOMPARE(ScreenCapture::capture({}, rect).isNull(), true);
}

void TestScreenCapture::desktopPictureIsCutPerScreen_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QList<QSize>>("sizes");

    // A 40x30 screen and a lower 20x10 one to its right: the picture's corner below the right
    // screen shows nothing of either.
    const QList<QRect> sideBySide{QRect(0, 0, 40, 30), QRect(40, 0, 20, 10)};
    // At ratio 1 each cut has its screen's size in points.
    const QList<QSize> pointSizes{QSize(40, 30), QSize(20, 10)};
    QTest::newRow("one screen") << QList{QRect(0, 0, 40, 30)} << 1.0 << QSize(40, 30)
                                << QList{QSize(40, 30)};
    QTest::newRow("two screens of different heights")
        << sideBySide << 1.0 << QSize(60, 30) << pointSizes;
    // The box is 60x30 points, so a 120x60 picture holds 2 pixels per point.
    QTest::newRow("picture at twice the size: scaled down")
        << sideBySide << 1.0 << QSize(120, 60) << pointSizes;
    QTest::newRow("picture at half the size: scaled up")
        << sideBySide << 1.0 << QSize(30, 15) << pointSizes;
    // At ratio 2 the cuts are in device pixels: 40x30 * 2 = 80x60 and 20x10 * 2 = 40x20.
    QTest::newRow("device pixel ratio 2, picture in device pixels")
        << sideBySide << 2.0 << QSize(120, 60) << QList{QSize(80, 60), QSize(40, 20)};
    // The bounding box runs from (-40, -10) to (20, 20), which is 60x30.
    QTest::newRow("a screen left of and above the first")
        << QList{QRect(0, 0, 20, 10), QRect(-40, -10, 40, 30)} << 1.0 << QSize(60, 30)
        << QList{QSize(20, 10), QSize(40, 30)};
    // Null images report a size of 0x0, yet each screen is still returned.
    QTest::newRow("no picture") << sideBySide << 1.0 << QSize() << QList{QSize(0, 0), QSize(0, 0)};
}

// The picture shows each screen in a colour of its own, on black where no screen is: every screen
// must get exactly its own part, whole.
void TestScreenCapture::desktopPictureIsCutPerScreen()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(qreal, ratio);
    QFETCH(QSize, picture);
    QFETCH(QList<QSize>, sizes);

    const QList<QColor> colours{Qt::red, Qt::blue};
    // The union of the screens is the area the desktop picture is taken to cover.
    QRect box;
    for (const QRect &screen : std::as_const(screens))
        box |= screen;
    QImage desktop;
    if (picture.isValid()) {
        desktop = QImage(picture, QImage::Format_RGB32);
        desktop.fill(Qt::black);
        QPainter painter(&desktop);
        // Points are shifted so the box starts at the origin, then scaled to the picture's size.
        painter.scale(qreal(picture.width()) / box.width(), qreal(picture.height()) / box.height());
        painter.translate(-box.topLeft());
        for (int i = 0; i < screens.size(); ++i)
            painter.fillRect(screens[i], colours[i]);
    }

    QList<ScreenCapture::FrozenScreen> layout;
    for (const QRect &screen : std::as_const(screens))
        layout.append({screen, ratio, QImage(1, 1, QImage::Format_RGB32)});
    const QList<ScreenCapture::FrozenScreen> frozen =
        ScreenCapture::cutDesktopImage(desktop, layout);
    QCOMPARE(frozen.size(), screens.size());
    for (int i = 0; i < frozen.size(); ++i) {
        // The results must keep the layout's order.
        QCOMPARE(frozen[i].geometry, screens[i]);
        QCOMPARE(frozen[i].devicePixelRatio, ratio);
        const QImage &image = frozen[i].image;
        QCOMPARE(image.size(), sizes[i]);
        if (image.isNull())
            continue;
        const QRect pixels = image.rect();
        // A cut that reached into black or the other screen's colour would fail at a corner.
        for (const QPoint &point : {pixels.topLeft(), pixels.center(), pixels.bottomRight()})
            QCOMPARE(image.pixelColor(point), colours[i]);
        // The same scale in points as the screens' own grabs, so the overlay and the capture
        // take it as they take those.
        QCOMPARE(image.devicePixelRatio(), ratio);
    }
}

QTEST_MAIN(TestScreenCapture)
#include "tst_ScreenCapture.moc"
