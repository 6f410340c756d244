/*
 * Scales the application's default font so that a size given for 13-point text keeps its ratio to
 * the desktop's own text size.
 */
#include "SystemFont.h"

#include <QApplication>

namespace {
constexpr qreal normalTextPoints = 13;
} // namespace

QFont systemFont(qreal points, QFont::Weight weight)
{
    QFont font = QApplication::font();
    // A font set in pixels reports no point size, so 13 points is assumed; with an 11-point
    // desktop font, a request for 26 points gives 22.
    const qreal base = font.pointSizeF() > 0 ? font.pointSizeF() : normalTextPoints;
    font.setPointSizeF(base * points / normalTextPoints);
    font.setWeight(weight);
    return font;
}
