/*
 * Paints a text button in the palette's link colour, optionally led by a symbol drawn through
 * SymbolButton::paintSymbol. The button sizes itself to that content plus a small vertical margin.
 * Layout is computed left to right and then mirrored through QStyle::visualRect for right-to-left
 * interfaces.
 */
#include "LinkButton.h"

#include "SystemFont.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
constexpr int spacing = 6;
// Above and below the text; none beside it, so that it lines up with the texts around it.
constexpr int margin = 2;
} // namespace

LinkButton::LinkButton(std::optional<SymbolButton::Symbol> symbol, const QString &text,
                       qreal points, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_points(points)
{
    setText(text);
    setFont(systemFont(points));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int LinkButton::symbolWidth() const
{
    // The symbol takes a square box as wide as the font's line height.
    return m_symbol ? fontMetrics().height() : 0;
}

QSize LinkButton::sizeHint() const
{
    // The spacing counts only when there is a symbol, so a text-only button is exactly as wide as
    // its text.
    const int symbol = m_symbol ? symbolWidth() + spacing : 0;
    return QSize(symbol + fontMetrics().horizontalAdvance(text()),
                 fontMetrics().height() + 2 * margin);
}

void LinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor colour = palette().color(QPalette::Link);
    // A pressed button draws at 0.6 alpha.
    if (isDown())
        colour.setAlphaF(0.6);
    painter.setPen(colour);
    QRect content = rect().adjusted(0, margin, 0, -margin);
    // Laid out from the left, and mirrored in a right-to-left interface: the symbol leads there
    // at the right.
    const auto shown = [this](const QRect &box) {
        return QStyle::visualRect(layoutDirection(), rect(), box);
    };
    if (m_symbol) {
        const QRect symbolBox(content.topLeft(), QSize(symbolWidth(), content.height()));
        SymbolButton::paintSymbol(painter, *m_symbol, QRectF(shown(symbolBox)).center(), m_points,
                                  false);
        // The text starts after the symbol and the spacing. content stays in left-to-right
        // coordinates until shown() mirrors it.
        content.setLeft(symbolBox.right() + 1 + spacing);
    }
    painter.drawText(shown(content),
                     QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter),
                     text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
