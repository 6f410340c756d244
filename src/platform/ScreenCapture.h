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

// Whether grabbing the screens directly misses other programs' windows: under a Wayland session
// the X server (XWayland) shows an X client only its own windows and black elsewhere, so the
// screens have to come from the desktop's screenshot portal. DesktopSession::screenshotBackend()
// tells.
bool grabsNeedPortal();

// Grabs every screen, in the order of QGuiApplication::screens(). A screen that cannot be grabbed
// keeps a null image.
QList<FrozenScreen> freezeScreens();

// Every screen as `desktop`, one picture of the whole virtual desktop, shows it; in the order of
// QGuiApplication::screens(). See cutDesktopImage.
QList<FrozenScreen> freezeScreens(const QImage &desktop);

// `screens` (their geometries and pixel ratios; their images are ignored) with each image cut
// from `desktop`, a picture of the box around all of them: each screen's share of the picture,
// scaled to the screen's device pixels when the picture's scale is another. Pixels of the picture
// that no screen covers are dropped. A null picture gives null images.
QList<FrozenScreen> cutDesktopImage(const QImage &desktop, QList<FrozenScreen> screens);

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
