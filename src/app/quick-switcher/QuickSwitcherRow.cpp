/*
 * Draws each quick-switcher row from the model's roles: a translucent highlight when the row is
 * active, then a title line and, when the preview is not empty, a dimmed preview line below it.
 * Each line is elided to the content width and aligned by its own direction. sizeHint gives every
 * row the same two-line height from the same paddings and fonts that paint uses, so the drawn
 * lines fit the space the list gives them.
 */
#include "QuickSwitcherRow.h"

#include "QuickSwitcherResults.h"
#include "SystemFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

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

// One line of `text` in `line`, cut off with an ellipsis at its end, starting at the left edge or,
// for a right-to-left line, at the right one.
void drawLine(QPainter *painter, const QRect &line, const QFont &font, const QString &text,
              Qt::LayoutDirection direction)
{
    // AlignAbsolute keeps AlignRight meaning the right edge whatever the widget's layout
    // direction; setTextDirection then orders the characters of mixed text.
    QTextOption option((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    painter->setFont(font);
    // Eliding to the line's pixel width ends the text with an ellipsis after the last characters
    // that fit, and NoWrap keeps it on one line.
    painter->drawText(QRectF(line),
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, line.width()), option);
}
} // namespace

void QuickSwitcherRow::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // Saved and restored so the pen and font set here do not carry over to the next row painted
    // with this painter.
    painter->save();
    if (index.data(QuickSwitcherResults::ActiveRole).toBool()) {
        QColor highlight = option.palette.color(QPalette::Highlight);
        highlight.setAlphaF(0.25);
        painter->fillRect(option.rect, highlight);
    }
    // Only the top and sides are inset; both lines are placed down from content.top(), so no
    // bottom inset is needed.
    const QRect content =
        option.rect.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, 0);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRect titleLine(content.left(), content.top(), content.width(),
                          QFontMetrics(titleFont()).height());
    drawLine(painter, titleLine, titleFont(),
             index.data(QuickSwitcherResults::TitleRole).toString(),
             index.data(QuickSwitcherResults::TitleDirectionRole).value<Qt::LayoutDirection>());

    const QString preview = index.data(QuickSwitcherResults::PreviewRole).toString();
    if (!preview.isEmpty()) {
        painter->setPen(option.palette.color(QPalette::PlaceholderText));
        // QRect::bottom() is top + height - 1, so bottom() + 1 is the first pixel under the title;
        // a title at y 8 and 17 pixels tall ends at 24, and the preview starts at 27.
        const QRect previewLine(content.left(), titleLine.bottom() + 1 + lineSpacing,
                                content.width(), QFontMetrics(previewFont()).height());
        drawLine(
            painter, previewLine, previewFont(), preview,
            index.data(QuickSwitcherResults::PreviewDirectionRole).value<Qt::LayoutDirection>());
    }
    painter->restore();
}

// Every row is as tall as one with a preview, so that the list can size its rows without reading
// every note.
QSize QuickSwitcherRow::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Width 0 leaves the width to the view; fonts 17 and 14 pixels tall give 8 + 17 + 2 + 14 + 8 =
    // 49.
    return QSize(0, verticalPadding + QFontMetrics(titleFont()).height() + lineSpacing +
                        QFontMetrics(previewFont()).height() + verticalPadding);
}
