/*
 * Freezes the screens into images and cuts regions out of them in device pixels. The screens come
 * either from each QScreen's own grab or from one picture of the whole virtual desktop, which
 * cutDesktopImage splits by each screen's share of the box around all of them. capture picks one
 * screen for a rectangle through screenIndexFor, maps the rectangle into that screen's pixels with
 * toScreenPixels and copies the clipped part. A frozen list is built once and only read by capture
 * afterwards.
 */
#include "ScreenCapture.h"

#include "DesktopSession.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace ScreenCapture {

bool grabsNeedPortal()
{
    return DesktopSession::screenshotBackend() == DesktopSession::Backend::Portal;
}

QList<FrozenScreen> freezeScreens()
{
    QList<FrozenScreen> frozen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect geometry = screen->geometry();
        // The coordinates are local to the screen grabbed on.
        const QPixmap picture = screen->grabWindow(0, 0, 0, geometry.width(), geometry.height());
        frozen.append({geometry, screen->devicePixelRatio(), picture.toImage()});
    }
    return frozen;
}

QList<FrozenScreen> freezeScreens(const QImage &desktop)
{
    QList<FrozenScreen> screens;
    const QList<QScreen *> all = QGuiApplication::screens();
    for (QScreen *screen : all)
        screens.append({screen->geometry(), screen->devicePixelRatio(), {}});
    return cutDesktopImage(desktop, screens);
}

QList<FrozenScreen> cutDesktopImage(const QImage &desktop, QList<FrozenScreen> screens)
{
    // The union of all geometries, which the desktop picture is taken to cover: two 1920x1080
    // screens side by side give a 3840x1080 box.
    QRect box;
    for (const FrozenScreen &screen : std::as_const(screens))
        box |= screen.geometry;
    for (FrozenScreen &screen : screens) {
        // Cleared first, so a null picture or an empty box leaves every image null.
        screen.image = {};
        if (desktop.isNull() || box.isEmpty())
            continue;
        // The picture's own scale, which the portal chooses: the desktop's device pixels, or not.
        const qreal scaleX = qreal(desktop.width()) / box.width();
        // A 7680x2160 picture over that box gives scale 2, so the screen at x=1920 spans picture
        // columns 3840 to 7680.
        const qreal scaleY = qreal(desktop.height()) / box.height();
        const QRect local = screen.geometry.translated(-box.topLeft());
        // Both edges are rounded, so neighbouring screens meet at the same pixel.
        const int left = int(std::lround(local.x() * scaleX));
        const int top = int(std::lround(local.y() * scaleY));
        const int right = int(std::lround((local.x() + local.width()) * scaleX));
        const int bottom = int(std::lround((local.y() + local.height()) * scaleY));
        QImage part = desktop.copy(left, top, right - left, bottom - top);
        // The size the screen's picture must have: 1920x1080 at ratio 1.25 is 2400x1350. A share
        // of another size is stretched to it.
        const QSize pixels(int(std::lround(screen.geometry.width() * screen.devicePixelRatio)),
                           int(std::lround(screen.geometry.height() * screen.devicePixelRatio)));
        if (part.size() != pixels)
            part = part.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        part.setDevicePixelRatio(screen.devicePixelRatio);
        screen.image = part;
    }
    return screens;
}

int screenIndexFor(const QList<QRect> &screens, const QRect &rect)
{
    if (screens.isEmpty())
        return -1;
    for (int i = 0; i < screens.size(); ++i) {
        if (screens[i].contains(rect))
            return i;
    }
    int best = 0;
    // Starting below any real area lets the first screen win when none overlaps. The strict
    // comparison keeps the earlier screen on ties.
    qint64 bestArea = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect shared = screens[i].intersected(rect);
        // The area is computed in 64 bits so that large rectangles cannot overflow.
        const qint64 area = qint64(std::max(shared.width(), 0)) * std::max(shared.height(), 0);
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

QRect toScreenPixels(const QRect &rect, const QRect &screen, qreal ratio)
{
    const auto pixel = [ratio](int points) {
        return int(std::lround(points * ratio));
    };
    // With rect (2000,100 300x200) on a screen at (1920,0) and ratio 1.5, the local corner
    // (80,100) gives left 120 and top 150, width 570-120=450 and height 450-150=300.
    const QPoint local = rect.topLeft() - screen.topLeft();
    // Both edges are rounded, so neighbouring rectangles meet at the same pixel.
    const int left = pixel(local.x());
    const int top = pixel(local.y());
    return {left, top, pixel(local.x() + rect.width()) - left,
            pixel(local.y() + rect.height()) - top};
}

QImage capture(const QList<FrozenScreen> &frozen, const QRect &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    QList<QRect> screens;
    for (const FrozenScreen &screen : frozen)
        screens.append(screen.geometry);
    const int index = screenIndexFor(screens, rect);
    if (index < 0)
        return {};
    const FrozenScreen &screen = frozen[index];
    // Clipping drops the parts that lie off the chosen screen. A null image has an empty rect, so
    // it yields an empty result.
    const QRect pixels = toScreenPixels(rect, screen.geometry, screen.devicePixelRatio)
                             .intersected(screen.image.rect());
    if (pixels.isEmpty())
        return {};
    QImage image = screen.image.copy(pixels);
    image.setDevicePixelRatio(screen.devicePixelRatio);
    return image;
}

} // namespace ScreenCapture
