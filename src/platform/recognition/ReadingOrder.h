#pragma once

#include "RecognizedWord.h"

#include <QList>

#include <optional>

// Turns the words of one recognized line, placed by their boxes, into the text a user would have
// typed to show that line: the logical order of the bidirectional algorithm. The recognizer's own
// order of the words does not count, only where they lie.
namespace ReadingOrder {

// The direction of the first letter of `word` that has one (Hebrew, Arabic, Latin, Cyrillic...);
// nothing for digits and punctuation.
std::optional<Qt::LayoutDirection> wordDirection(QStringView word);

// The line's direction: that of its first strong word in logical order. A right-to-left line
// begins at its right end, a left-to-right one at its left end, so the direction is the one whose
// starting end holds a strong word of that direction. When both ends qualify (a Latin word at the
// left, a Hebrew one at the right) or neither does, the direction of most strong letters wins,
// left-to-right on a tie and when the line has no strong letter at all.
Qt::LayoutDirection baseDirection(const QList<RecognizedWord> &words);

// The words joined by single spaces in logical order. In a left-to-right line the words read from
// left to right, except each stretch from a right-to-left word to the last right-to-left word
// before the next left-to-right one, which reads from right to left with the numbers and
// punctuation inside it; a right-to-left line is the mirror image. Such a stretch also takes in
// the numbers that follow it in its own reading order, as the bidirectional algorithm shows them
// beside it ("Dana 10" in a Hebrew line). Displayed again in its direction, the text puts every
// word where its box is.
QString lineText(const QList<RecognizedWord> &words);

} // namespace ReadingOrder
