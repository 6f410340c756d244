/*
 * Draws labelled segments on a rounded track and keeps one chosen index. All geometry goes through
 * segmentRect(), so painting and mouse hits always agree. Clicks and the Left/Right keys go
 * through choose(), which emits activated(); setCurrentIndex() sets the same state silently.
 * Colours are mixed from the palette's base and text colours, so the picker follows light and dark
 * appearances.
 */
#include "SegmentedPicker.h"

#include "SystemFont.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The chosen segment's radius is this minus the inset, so its corners run parallel to the track's.
constexpr qreal trackRadius = 7;
// The gap between the track's edge and the raised chosen segment.
constexpr qreal inset = 2;
// Padding on each side of a label. minimumSizeHint also gives each segment just this padding.
constexpr int textPadding = 10;

// Blends channel by channel: share 0 gives a and 1 gives b. Alpha is not mixed, so the result is
// opaque.
QColor mixed(const QColor &a, const QColor &b, qreal share)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                            a.greenF() + (b.greenF() - a.greenF()) * share,
                            a.blueF() + (b.blueF() - a.blueF()) * share);
}

} // namespace

SegmentedPicker::SegmentedPicker(QStringList labels, QWidget *parent)
    : QWidget(parent)
    , m_labels(std::move(labels))
{
    setFont(systemFont(13));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SegmentedPicker::setCurrentIndex(int index)
{
    // Ignores indices that are out of range or unchanged, so m_current only moves to an index that
    // names a label.
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    m_current = index;
    update();
}

// Each segment is as wide as its label and the padding, and what the picker has beyond that is
// shared out equally, so that every label has the same room on either side. A picker narrower
// than that shrinks its segments in proportion.
QRect SegmentedPicker::segmentRect(int index) const
{
    const int count = int(m_labels.size());
    const int natural = naturalWidth();
    // Example: label widths 40 and 60 give natural = 60 + 80 = 140. At width 200, extra is 30 per
    // segment, giving 90 and 110. At width 70, scale is 0.5, giving 30 and 40.
    const double extra = width() > natural ? double(width() - natural) / count : 0;
    const double scale = width() < natural ? double(width()) / natural : 1;
    const auto segmentWidth = [&](int i) {
        return (labelWidth(i) + 2 * textPadding) * scale + extra;
    };
    double left = 0;
    for (int i = 0; i < index; ++i)
        left += segmentWidth(i);
    // The last segment ends exactly at the right edge, so rounding leaves no gap or overhang.
    // Inner edges round the same running sums, so neighbours meet without overlapping.
    const int right = index == count - 1 ? width() : qRound(left + segmentWidth(index));
    return QRect(qRound(left), 0, right - qRound(left), height());
}

QSize SegmentedPicker::sizeHint() const
{
    // The font's line height plus 10 pixels of vertical room.
    return QSize(naturalWidth(), fontMetrics().height() + 10);
}

QSize SegmentedPicker::minimumSizeHint() const
{
    // Each segment gets only its padding; paintEvent elides labels that no longer fit.
    return QSize(int(m_labels.size()) * 2 * textPadding, sizeHint().height());
}

void SegmentedPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    // The picker stands on a card of the base colour; the track is a shade of it, and the chosen
    // segment is the base colour itself when light, a lighter shade when dark.
    const QColor base = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    // A base colour darker than half lightness means a dark appearance.
    const bool dark = base.lightness() < 128;
    const QColor track = mixed(base, text, dark ? 0.14 : 0.09);
    const QColor chosen = dark ? mixed(base, text, 0.32) : base;

    QPainterPath trackPath;
    trackPath.addRoundedRect(QRectF(rect()), trackRadius, trackRadius);
    // The whole widget is the track; the segments are painted over it.
    painter.fillPath(trackPath, track);

    for (int i = 0; i < m_labels.size(); ++i) {
        const QRectF segment = QRectF(segmentRect(i));
        const bool isCurrent = i == m_current;
        if (isCurrent) {
            const QRectF raised = segment.adjusted(inset, inset, -inset, -inset);
            QPainterPath shadow;
            // The same shape half a pixel lower, filled first, so only a sliver of shadow shows
            // below the chosen segment.
            shadow.addRoundedRect(raised.translated(0, 0.5), trackRadius - inset,
                                  trackRadius - inset);
            painter.fillPath(shadow, QColor(0, 0, 0, dark ? 90 : 40));
            QPainterPath chosenPath;
            chosenPath.addRoundedRect(raised, trackRadius - inset, trackRadius - inset);
            painter.fillPath(chosenPath, chosen);
            // With focus, the chosen segment is outlined in the highlight colour, since the picker
            // draws no other focus frame.
            if (hasFocus()) {
                painter.setPen(QPen(colours.color(QPalette::Highlight), 1.5));
                painter.drawPath(chosenPath);
            }
        } else if (i > 0 && i - 1 != m_current) {
            // A thin divider between two segments that are not chosen.
            painter.setPen(QPen(mixed(track, text, 0.25), 1));
            // Sits at the segment's left edge, 6 pixels short of the top and bottom. No divider
            // touches the chosen segment on either side.
            const qreal x = segment.left();
            painter.drawLine(QPointF(x, segment.top() + 6), QPointF(x, segment.bottom() - 6));
        }
        QColor labelColour = text;
        if (!isEnabled())
            labelColour = colours.color(QPalette::Disabled, QPalette::Text);
        painter.setPen(labelColour);
        QFont labelFont = font();
        if (isCurrent)
            labelFont.setWeight(QFont::Medium);
        painter.setFont(labelFont);
        // Leaves 4 pixels on each side, and elides with the same font the label is drawn in.
        const QRect textRect = segment.toRect().adjusted(4, 0, -4, 0);
        painter.drawText(
            textRect, Qt::AlignCenter,
            QFontMetrics(labelFont).elidedText(m_labels[i], Qt::ElideRight, textRect.width()));
    }
}

void SegmentedPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < m_labels.size(); ++i) {
        // Segments meet without overlapping, so a click lands in at most one of them.
        if (segmentRect(i).contains(event->position().toPoint()))
            choose(i);
    }
}

void SegmentedPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // choose() ignores an index past either end, so the arrows stop at the first and last
        // segments.
        choose(m_current - 1);
        break;
    case Qt::Key_Right:
        choose(m_current + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SegmentedPicker::changeEvent(QEvent *event)
{
    // Segment widths and both size hints depend on the font, so a font change makes the layout ask
    // again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

int SegmentedPicker::labelWidth(int index) const
{
    // In the chosen segment's weight too, so that choosing moves nothing.
    QFont chosen = font();
    chosen.setWeight(QFont::Medium);
    const QString &label = m_labels[index];
    return std::max(fontMetrics().horizontalAdvance(label),
                    QFontMetrics(chosen).horizontalAdvance(label));
}

int SegmentedPicker::naturalWidth() const
{
    int total = 0;
    for (int i = 0; i < m_labels.size(); ++i)
        total += labelWidth(i) + 2 * textPadding;
    return total;
}

void SegmentedPicker::choose(int index)
{
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    // Same guard as setCurrentIndex(); only this path emits activated, after scheduling the
    // repaint.
    m_current = index;
    update();
    emit activated(index);
}
