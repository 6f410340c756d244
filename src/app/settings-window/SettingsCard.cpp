/*
 * Paints a rounded rectangle with 10-point corners in the palette's Base colour behind the layout
 * it takes. It pads that layout by 14 points at the sides and 12 at top and bottom.
 */
#include "SettingsCard.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal cornerRadius = 10;
} // namespace

SettingsCard::SettingsCard(QLayout *content, QWidget *parent)
    : QWidget(parent)
{
    content->setContentsMargins(14, 12, 14, 12);
    setLayout(content);
}

void SettingsCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(card, palette().color(QPalette::Base));
}
