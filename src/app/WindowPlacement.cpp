/*
 * Places a window frame relative to an anchor rectangle inside an available area, and picks the
 * size a window restores to from stored dimensions or a preset.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace WindowPlacement {

QPoint frameOrigin(const QRect &anchor, const QRect &available, const QSize &frameSize)
{
    const double anchorCentreX = anchor.x() + anchor.width() / 2.0;
    // The frame is centred on the anchor, then clamped left and right. The right clamp runs last,
    // so it wins when the frame is wider than the area. For example, an anchor at x 1800 with
    // width 20 has its centre at 1810; a 400-wide frame would start at 1610, and in a 1920-wide
    // area it is pulled back to 1520.
    double x = anchorCentreX - frameSize.width() / 2.0;
    x = std::max<double>(available.left(), x);
    x = std::min<double>(available.left() + available.width() - frameSize.width(), x);

    // An anchor below the middle of the area puts the frame flush with the area's bottom edge;
    // otherwise it sits flush with the top.
    const bool panelAtBottom = anchor.center().y() > available.center().y();
    const int y =
        panelAtBottom ? available.top() + available.height() - frameSize.height() : available.top();
    return QPoint(int(std::lround(x)), y);
}

QSize restoredFrameSize(double storedWidth, double storedHeight, const QSize &preset)
{
    // Both stored dimensions must reach minimumFrameSize to be used, rounded to whole pixels;
    // otherwise the preset is used.
    if (storedWidth >= minimumFrameSize.width() && storedHeight >= minimumFrameSize.height())
        return QSize(int(std::lround(storedWidth)), int(std::lround(storedHeight)));
    return preset;
}

} // namespace WindowPlacement
