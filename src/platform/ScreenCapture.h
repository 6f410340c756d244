#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// Images of screen regions. Rectangles are in Qt's global coordinates (points, origin at the top
// left of the virtual desktop, y growing downwards); images are in device pixels.
namespace ScreenCapture {

// One screen as it looked at one moment: its geometry in global points, its device pixel ratio and
// its picture in device pixels.
struct FrozenScreen {
    QRect geometry;
    qreal devicePixelRatio = 1;
    QImage image;
};

// Grabs every screen, in the order of QGuiApplication::screens(). A screen that cannot be grabbed
// keeps a null image.
QList<FrozenScreen> freezeScreens();

// The index of the screen that shows `rect`: the first that contains it whole, else the one that
// shares the largest area with it, ties going to the earlier screen (so the first when none
// overlaps). -1 when there are no screens.
int screenIndexFor(const QList<QRect> &screens, const QRect &rect);

// `rect` in the device pixels of the screen at `screen` with the pixel ratio `ratio`: origin at
// that screen's top left. Not clipped to the screen.
QRect toScreenPixels(const QRect &rect, const QRect &screen, qreal ratio);

// The part of `frozen` that `rect` covers, cut from the one screen that shows it and clipped to
// that screen. A null image when the rectangle is empty, there are no screens, or the rectangle
// lies outside the chosen screen's picture.
QImage capture(const QList<FrozenScreen> &frozen, const QRect &rect);

} // namespace ScreenCapture
