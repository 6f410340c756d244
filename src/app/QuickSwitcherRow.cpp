/*
 * Paints one quick-switcher result: a translucent highlight when the model marks the row active, a
 * bold title line and, when the model gives one, a preview line below it in the placeholder
 * colour, each elided at the right to fit. sizeHint gives every row the height of a title, a
 * preview and the padding.
 */
#include "QuickSwitcherRow.h"

#include "QuickSwitcherResults.h"
#include "SystemFont.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 8;
constexpr int lineSpacing = 2;

QFont titleFont()
{
    return systemFont(13, QFont::DemiBold);
}

QFont previewFont()
{
    return systemFont(11);
}
} // namespace

void QuickSwitcherRow::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // Saved and restored so that the font and pen set here do not carry over to the next row
    // painted with the same painter.
    painter->save();
    if (index.data(QuickSwitcherResults::ActiveRole).toBool()) {
        QColor highlight = option.palette.color(QPalette::Highlight);
        // A quarter-opaque highlight keeps the text over it readable.
        highlight.setAlphaF(0.25);
        painter->fillRect(option.rect, highlight);
    }
    // No bottom inset: the bottom padding is already part of the height from sizeHint.
    const QRect content =
        option.rect.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, 0);
    const QFontMetrics titleMetrics(titleFont());
    painter->setFont(titleFont());
    painter->setPen(option.palette.color(QPalette::Text));
    const QString title = index.data(QuickSwitcherResults::TitleRole).toString();
    const QRect titleLine(content.left(), content.top(), content.width(), titleMetrics.height());
    painter->drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(title, Qt::ElideRight, titleLine.width()));

    const QString preview = index.data(QuickSwitcherResults::PreviewRole).toString();
    if (!preview.isEmpty()) {
        const QFontMetrics previewMetrics(previewFont());
        painter->setFont(previewFont());
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        // QRect::bottom() is top + height - 1, hence the +1; e.g. a title line at top 8 with
        // height 17 has bottom 24, so the preview starts at 27.
        const QRect previewLine(content.left(), titleLine.bottom() + 1 + lineSpacing,
                                content.width(), previewMetrics.height());
        painter->drawText(previewLine, Qt::AlignLeft | Qt::AlignVCenter,
                          previewMetrics.elidedText(preview, Qt::ElideRight, previewLine.width()));
    }
    painter->restore();
}

// Every row is as tall as one with a preview, so that the list can size its rows without reading
// every note.
QSize QuickSwitcherRow::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Width 0 leaves the width to the view; with font heights of 17 and 14, for example, a row is
    // 8 + 17 + 2 + 14 + 8 = 49 pixels.
    return QSize(0, verticalPadding + QFontMetrics(titleFont()).height() + lineSpacing +
                        QFontMetrics(previewFont()).height() + verticalPadding);
}
