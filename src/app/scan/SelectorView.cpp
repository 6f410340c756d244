#include "SelectorView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

SelectorView::SelectorView(const QImage &frozen, const QPoint &screenOrigin, QWidget *parent)
    : QWidget(parent)
    , m_frozen(frozen)
    , m_screenOrigin(screenOrigin)
{
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SelectorView::paintEvent(QPaintEvent *)
{
    // The frozen picture stands in for a translucent window, which X11 without a compositing
    // manager would draw black.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(rect(), m_frozen);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.25));
    if (!m_currentRect)
        return;
    painter.save();
    painter.setClipRect(*m_currentRect);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(rect(), m_frozen);
    painter.restore();
    painter.setPen(QPen(QColor::fromRgbF(0, 122 / 255.0, 1, 0.95), 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRect(QRectF(*m_currentRect).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Only the left button selects; the others do nothing, also during a drag.
void SelectorView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_startPoint = event->position().toPoint();
    m_currentRect = QRect(*m_startPoint, QSize(0, 0));
    update();
}

void SelectorView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_startPoint)
        return;
    // Not clamped to the view: a drag past the screen's edge reaches beyond it.
    const QPoint point = event->position().toPoint();
    const QPoint start = *m_startPoint;
    m_currentRect = QRect(QPoint(std::min(point.x(), start.x()), std::min(point.y(), start.y())),
                          QSize(std::abs(start.x() - point.x()), std::abs(start.y() - point.y())));
    update();
}

void SelectorView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_startPoint)
        return;
    const std::optional<QRect> rect = m_currentRect;
    m_startPoint.reset();
    m_currentRect.reset();
    update();
    if (rect && rect->width() >= minimumSide && rect->height() >= minimumSide)
        emit selected(rect->translated(m_screenOrigin));
    else
        emit cancelled();
}

void SelectorView::keyPressEvent(QKeyEvent *event)
{
    // Every key stops here; only Escape does something.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        emit cancelled();
}
