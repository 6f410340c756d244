#pragma once

#include <QPlainTextDocumentLayout>

// The plain-text layout of a note's body, in one writing direction or in one per paragraph. A
// paragraph laid out in its own direction takes that of its first strong letter, as the Unicode
// bidirectional algorithm does, and is aligned to the side it starts on; a paragraph without a
// strong letter (digits alone, an empty line) takes the document's direction. The directions live
// in the layout alone: the document's text, formats, undo history and modified state stay as they
// are.
class ParagraphDirectionLayout : public QPlainTextDocumentLayout {
public:
    explicit ParagraphDirectionLayout(QTextDocument *document);

    // Lays every paragraph out in `direction`, aligned to its side, or with `eachParagraph` each in
    // its own direction, `direction` serving those without a strong letter. Lays the whole
    // document out again.
    void setDirection(Qt::LayoutDirection direction, bool eachParagraph);

    // The block's bounds; lays the block out first where it is not laid out yet.
    QRectF blockBoundingRect(const QTextBlock &block) const override;

private:
    void settleDirection(const QTextBlock &block) const;

    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};
