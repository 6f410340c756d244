/*
 * Computes where the notes window's frame opens and what size it restores to, and judges whether a
 * size it ended up with came from the window manager. Each function works only on the sizes and
 * rectangles passed in; the edge tests share a tolerance of a few pixels.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace WindowPlacement {

QPoint frameOrigin(const QRect &anchor, const QRect &available, const QSize &frameSize)
{
    const double anchorCentreX = anchor.x() + anchor.width() / 2.0;
    double x = anchorCentreX - frameSize.width() / 2.0;
    x = std::max<double>(available.left(), x);
    // Applied after the left clamp, so it wins: with an area from 0 that is 800 wide and a frame
    // 1000 wide, x ends at -200.
    x = std::min<double>(available.left() + available.width() - frameSize.width(), x);

    // An icon below the area's middle is taken to sit in a bottom panel.
    const bool panelAtBottom = anchor.center().y() > available.center().y();
    const int y = panelAtBottom ? std::min(available.top() + available.height(), anchor.top()) -
                                      frameSize.height()
                                : std::max(available.top(), anchor.top() + anchor.height());
    return QPoint(int(std::lround(x)), y);
}

QSize restoredFrameSize(double storedWidth, double storedHeight, const QSize &preset,
                        const QSize &largest)
{
    // Not a number fails both comparisons.
    if (!(storedWidth >= minimumFrameSize.width() && storedHeight >= minimumFrameSize.height()))
        return preset;
    // The result never falls below the minimum: with `largest` 200×150 the limit becomes 280×180,
    // and a stored 300×200 restores as 280×180.
    const QSize limit = largest.expandedTo(minimumFrameSize);
    return QSize(int(std::lround(std::min(storedWidth, double(limit.width())))),
                 int(std::lround(std::min(storedHeight, double(limit.height())))));
}

namespace {
// Frames are measured from the window manager's extents, which may lag a pixel or two behind a
// change of decoration (a maximised window loses its borders).
constexpr int slack = 4;

bool meetsEdges(int side, int area)
{
    // With a slack of 4, an area 1080 high is met by any side of 1076 or more.
    return side >= area - slack;
}
} // namespace

bool fillsArea(const QSize &frame, const QSize &available)
{
    return meetsEdges(frame.width(), available.width()) &&
           meetsEdges(frame.height(), available.height());
}

bool isImposedFrameSize(const QSize &frame, const QSize &asked, const QSize &available)
{
    // Example: asked 1200 wide on an area 1024 wide, a frame 1022 wide is smaller than asked and
    // meets the edges, so it is imposed.
    return fillsArea(frame, available) ||
           (frame.width() < asked.width() && meetsEdges(frame.width(), available.width())) ||
           (frame.height() < asked.height() && meetsEdges(frame.height(), available.height()));
}

} // namespace WindowPlacement
