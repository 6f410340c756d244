#pragma once

#include "Note.h"

#include <QStringView>

#include <optional>

// Which way a text runs, decided by its first letter of a script with a fixed direction.
namespace WritingDirection {

// The direction of the first decisive character of `text`, walking Unicode scalars from the
// start: Hebrew, Arabic and the other right-to-left blocks up to U+08FF and their presentation
// forms give right-to-left; ASCII and Latin-1/Extended-A/B letters give left-to-right; every other
// character, the byte-order mark U+FEFF included, is neutral. Nothing when the text has no
// decisive character.
std::optional<Qt::LayoutDirection> firstDecisive(QStringView text);

// firstDecisive, or left-to-right when there is none (the empty text included).
Qt::LayoutDirection detect(QStringView text);

// The direction a note's body takes: an explicit mode wins, `Auto` detects it from the text.
Qt::LayoutDirection effective(NoteDirection mode, QStringView text);

// The direction the Unicode bidirectional algorithm gives a paragraph (rules P2 and P3): that of
// its first character of strong direction (L, R or AL), skipping what lies between an isolate
// initiator and its matching pop. Nothing when there is none (digits alone, an empty line). Where
// it gives a direction, Qt's own reading of a paragraph (QString::isRightToLeft) agrees.
std::optional<Qt::LayoutDirection> paragraphDirection(QStringView paragraph);

} // namespace WritingDirection
