#include "Divider.h"

#include <QPainter>

namespace {
// How strongly a full-opacity divider shows against the window.
constexpr qreal lineAlpha = 0.15;
} // namespace

Divider::Divider(qreal opacity, QWidget *parent)
    : QWidget(parent)
    , m_opacity(opacity)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent *)
{
    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlphaF(lineAlpha * m_opacity);
    QPainter(this).fillRect(rect(), colour);
}
