#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the notes window goes. Pure functions of rectangles in Qt's global coordinates (origin at
// the top left, y growing downwards); every size and position is the window's frame.
namespace WindowPlacement {

// The top-left corner of a frame of `frameSize` hanging from the tray icon `anchor` inside the
// screen's `available` area: centred under the icon, pushed right to the area's left edge and
// then left to its right edge (so a frame wider than the area meets its right edge), its top at
// the top of the area, or just below the icon where the icon lies inside the area (a tray that
// keeps no room of its own). When the icon sits in the lower half of the screen, the frame's
// bottom meets the bottom of the area, or the icon's top, instead, so it still opens next to its
// icon. The height is never clamped.
QPoint frameOrigin(const QRect &anchor, const QRect &available, const QSize &frameSize);

// The frame size to restore: the stored one when both sides reach the minimum, else the preset.
// A stored side larger than `largest` (the screen's) is cut to it.
QSize restoredFrameSize(double storedWidth, double storedHeight, const QSize &preset,
                        const QSize &largest);

// Whether `frame` fills the `available` area, as a maximised window's does.
bool fillsArea(const QSize &frame, const QSize &available);

// Whether `frame`, a size the window took when `asked` was the size asked for, is the window
// manager's rather than the user's: it fills the `available` area (maximised), or it is smaller
// than asked on a side where it meets the area's edges (cut to fit a smaller screen, or one at a
// larger scale factor). Such a size is not the user's to remember.
bool isImposedFrameSize(const QSize &frame, const QSize &asked, const QSize &available);

// The smallest frame the window accepts, and the smallest stored size that is taken.
inline constexpr QSize minimumFrameSize{280, 180};

} // namespace WindowPlacement
