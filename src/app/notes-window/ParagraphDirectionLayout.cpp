#include "ParagraphDirectionLayout.h"

#include "WritingDirection.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// A fixed side: the text layout does not turn a leading alignment round for right-to-left text.
Qt::Alignment sideOf(Qt::LayoutDirection direction)
{
    return Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}
} // namespace

ParagraphDirectionLayout::ParagraphDirectionLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{}

void ParagraphDirectionLayout::setDirection(Qt::LayoutDirection direction, bool eachParagraph)
{
    m_direction = direction;
    // The document's default option reaches every paragraph, new text and the caret, and, unlike
    // block formats, records no undo step; setting it lays every paragraph out again. Without a
    // direction in it, each paragraph is settled as it is laid out.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(eachParagraph ? Qt::LayoutDirectionAuto : direction);
    option.setAlignment(sideOf(direction));
    document()->setDefaultTextOption(option);
}

QRectF ParagraphDirectionLayout::blockBoundingRect(const QTextBlock &block) const
{
    const QRectF bounds = QPlainTextDocumentLayout::blockBoundingRect(block);
    // Whenever the plain-text layout lays a block out, it gives it the document's option: a block
    // left without a direction has just been laid out, and is settled here once.
    if (block.isValid() && block.layout()->textOption().textDirection() == Qt::LayoutDirectionAuto)
        settleDirection(block);
    return bounds;
}

// The plain-text layout keeps no shaping cache: of a laid-out paragraph only the line breaks
// remain, and they do not depend on its direction. The order of its runs, its alignment and the
// caret's side are worked out from its option whenever its lines are drawn or measured, so the
// option is all that has to change, with no second layout.
void ParagraphDirectionLayout::settleDirection(const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    // The text as the text layout reads it: with what an input method is composing in it.
    QString text = block.text();
    if (const QString composing = layout->preeditAreaText(); !composing.isEmpty())
        text.insert(layout->preeditAreaPosition(), composing);
    const Qt::LayoutDirection direction =
        WritingDirection::paragraphDirection(text).value_or(m_direction);
    QTextOption option = layout->textOption();
    option.setTextDirection(direction);
    option.setAlignment(sideOf(direction));
    layout->setTextOption(option);
}
