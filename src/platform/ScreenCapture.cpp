#include "ScreenCapture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace ScreenCapture {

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

int screenIndexFor(const QList<QRect> &screens, const QRect &rect)
{
    if (screens.isEmpty())
        return -1;
    for (int i = 0; i < screens.size(); ++i) {
        if (screens[i].contains(rect))
            return i;
    }
    int best = 0;
    qint64 bestArea = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect shared = screens[i].intersected(rect);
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
    const QRect pixels = toScreenPixels(rect, screen.geometry, screen.devicePixelRatio)
                             .intersected(screen.image.rect());
    if (pixels.isEmpty())
        return {};
    QImage image = screen.image.copy(pixels);
    image.setDevicePixelRatio(screen.devicePixelRatio);
    return image;
}

} // namespace ScreenCapture
