/*
 * Decides the writing direction of text in two ways. A quick scan finds the first letter in a few
 * fixed ranges and sets a note's overall direction. A paragraph scan uses Qt's bidirectional
 * classes and skips isolated spans.
 */
#include "WritingDirection.h"

#include <algorithm>

namespace WritingDirection {

namespace {
// A byte-order mark that opens pasted file contents says nothing about the text's language.
constexpr char32_t byteOrderMark = 0xFEFF;

std::optional<Qt::LayoutDirection> directionOf(char32_t c)
{
    // The range from 0xFE70 up to but not including the byte-order mark covers Arabic Presentation
    // Forms-B, so U+FEFF itself stays neutral.
    if ((c >= 0xFE70 && c < byteOrderMark) || (c >= 0x0590 && c <= 0x08FF) ||
        (c >= 0xFB1D && c <= 0xFDFF))
        return Qt::RightToLeft;
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x024F))
        return Qt::LeftToRight;
    return std::nullopt;
}
} // namespace

std::optional<Qt::LayoutDirection> firstDecisive(QStringView text)
{
    const QChar *it = text.begin();
    const QChar *const end = text.end();
    while (it != end) {
        char32_t c = it->unicode();
        ++it;
        // Every decisive character lies in the basic plane: a supplementary one is only skipped
        // whole, and a lone surrogate is neutral like any other.
        if (QChar::isHighSurrogate(c) && it != end && it->isLowSurrogate()) {
            ++it;
            continue;
        }
        if (const auto direction = directionOf(c))
            return direction;
    }
    return std::nullopt;
}

Qt::LayoutDirection detect(QStringView text)
{
    return firstDecisive(text).value_or(Qt::LeftToRight);
}

Qt::LayoutDirection effective(NoteDirection mode, QStringView text)
{
    switch (mode) {
    case NoteDirection::Ltr:
        return Qt::LeftToRight;
    case NoteDirection::Rtl:
        return Qt::RightToLeft;
    case NoteDirection::Auto:
        break;
    }
    // Auto breaks out of the switch and falls through to detection from the text.
    return detect(text);
}

std::optional<Qt::LayoutDirection> paragraphDirection(QStringView paragraph)
{
    int isolates = 0;
    const QChar *it = paragraph.begin();
    const QChar *const end = paragraph.end();
    while (it != end) {
        char32_t c = it->unicode();
        ++it;
        if (QChar::isHighSurrogate(c) && it != end && it->isLowSurrogate()) {
            // A valid surrogate pair is combined into one scalar, so that QChar::direction
            // classifies characters beyond the basic plane; firstDecisive does not do this.
            c = QChar::surrogateToUcs4(char16_t(c), it->unicode());
            ++it;
        }
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            // Isolates nest: each initiator raises the depth, and a strong character counts only
            // at depth 0. In an RLI, Hebrew, PDI, then Latin line, the Latin letter decides.
            ++isolates;
            break;
        case QChar::DirPDI:
            // An unmatched PDI is ignored instead of driving the depth below zero.
            isolates = std::max(isolates - 1, 0);
            break;
        case QChar::DirL:
            if (isolates == 0)
                return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0)
                return Qt::RightToLeft;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace WritingDirection
