/*
 * Draws a small line symbol centred in a fixed-size button, in the window text colour faded by an
 * opacity and by pressing. paintSymbol is static, so other widgets such as LinkButton can draw the
 * same symbols in the painter's current pen colour. It sizes every symbol from the pixel size of
 * the system font at the given points. It then builds one path and strokes it with round caps.
 */
#include "SymbolButton.h"

#include "SystemFont.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <numbers>

SymbolButton::SymbolButton(Symbol symbol, qreal points, bool bold, QSize frame, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_points(points)
    , m_bold(bold)
    , m_frame(frame)
{
    // The frame fixes the button's size; the symbol's size comes from points alone.
    setFixedSize(frame);
    // The button never takes keyboard focus and shows the arrow cursor.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void SymbolButton::setSymbolOpacity(qreal opacity)
{
    // A fuzzy comparison skips repaints for opacities that differ only by rounding.
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    update();
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor colour = palette().color(QPalette::WindowText);
    // Multiplies together the palette colour's own alpha, the opacity, and 0.6 while pressed.
    colour.setAlphaF(colour.alphaF() * m_opacity * (isDown() ? 0.6 : 1.0));
    painter.setPen(colour);
    paintSymbol(painter, m_symbol, QRectF(rect()).center(), m_points, m_bold);
}

void SymbolButton::paintSymbol(QPainter &painter, Symbol symbol, QPointF centre, qreal points,
                               bool bold)
{
    // The symbol is about as tall as a capital letter of a font of that size.
    const qreal extent = QFontInfo(systemFont(points)).pixelSize() * 0.72;
    // Strokes are a fraction of the extent, never thinner than one pixel. Example: a 20-pixel font
    // gives an extent of 14.4, a stroke of 1.728 normally and 2.304 when bold.
    const qreal stroke = std::max(1.0, extent * (bold ? 0.16 : 0.12));
    const qreal half = extent / 2;

    QPainterPath path;
    switch (symbol) {
    case Symbol::Plus:
        path.moveTo(centre.x() - half, centre.y());
        path.lineTo(centre.x() + half, centre.y());
        path.moveTo(centre.x(), centre.y() - half);
        path.lineTo(centre.x(), centre.y() + half);
        break;
    case Symbol::XMark:
        path.moveTo(centre.x() - half, centre.y() - half);
        path.lineTo(centre.x() + half, centre.y() + half);
        path.moveTo(centre.x() + half, centre.y() - half);
        path.lineTo(centre.x() - half, centre.y() + half);
        break;
    case Symbol::ThreeLines:
        // Three bars, at the centre and 0.8·half above and below, each slightly wider than the
        // other symbols.
        for (const qreal dy : {-0.8 * half, 0.0, 0.8 * half}) {
            path.moveTo(centre.x() - half * 1.15, centre.y() + dy);
            path.lineTo(centre.x() + half * 1.15, centre.y() + dy);
        }
        break;
    case Symbol::MagnifyingGlass: {
        // A lens up and to the left, its handle down to the lower right.
        const qreal radius = half * 0.68;
        const QPointF lens = centre - QPointF(half * 0.3, half * 0.3);
        path.addEllipse(lens, radius, radius);
        // Offsetting the lens centre by radius·√2/2 on each axis lands on the rim at 45 degrees
        // down and to the right, where the handle starts.
        path.moveTo(lens + QPointF(radius, radius) * (std::numbers::sqrt2 / 2));
        path.lineTo(centre + QPointF(half, half));
        break;
    }
    case Symbol::ViewfinderText: {
        // The four corners of a viewfinder around two lines of text, the second shorter.
        const qreal outer = half * 1.3;
        const qreal arm = half * 0.55;
        for (const qreal sx : {-1.0, 1.0}) {
            for (const qreal sy : {-1.0, 1.0}) {
                const QPointF corner = centre + QPointF(sx * outer, sy * outer);
                // Each corner is an L: an arm running back towards the centre vertically, the
                // corner point, then an arm running back horizontally.
                path.moveTo(corner - QPointF(0, sy * arm));
                path.lineTo(corner);
                path.lineTo(corner - QPointF(sx * arm, 0));
            }
        }
        path.moveTo(centre + QPointF(-half * 0.6, -half * 0.4));
        path.lineTo(centre + QPointF(half * 0.6, -half * 0.4));
        path.moveTo(centre + QPointF(-half * 0.6, half * 0.4));
        path.lineTo(centre + QPointF(half * 0.15, half * 0.4));
        break;
    }
    case Symbol::CircularArrows: {
        // Two arcs that chase each other clockwise round a circle, each ending in an arrowhead.
        const qreal radius = half * 1.2;
        const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        const qreal arm = half * 0.42;
        // The two starts are 180 degrees apart, so the arcs sit opposite each other. A negative
        // sweep runs clockwise in Qt's angle convention.
        for (const qreal start : {160.0, 340.0}) {
            const qreal sweep = -130;
            path.arcMoveTo(circle, start);
            path.arcTo(circle, start, sweep);
            // At the arc's end: the direction it runs in, and the outward normal.
            const qreal end = qDegreesToRadians(start + sweep);
            const QPointF tip = path.currentPosition();
            const QPointF along(std::sin(end), std::cos(end));
            const QPointF outward(std::cos(end), -std::sin(end));
            // The head's two arms reach back along the arc and out to either side, meeting at the
            // tip.
            path.moveTo(tip - along * arm + outward * arm);
            path.lineTo(tip);
            path.lineTo(tip - along * arm - outward * arm);
        }
        break;
    }
    }

    // Saving and restoring leaves the caller's pen and render hints as they were, so LinkButton's
    // text pen survives the call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    painter.restore();
}
