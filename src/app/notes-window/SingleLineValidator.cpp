/*
 * Replaces each line break with one space. For each CR LF pair before the cursor, the cursor
 * position moves back by one, since the pair shrinks to a single character.
 */
#include "SingleLineValidator.h"

#include <algorithm>

namespace {
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}
} // namespace

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    if (std::none_of(input.cbegin(), input.cend(), isLineBreak))
        return Acceptable;
    QString line;
    line.reserve(input.size());
    int linePos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const bool crlf = input[i] == QLatin1Char('\r') && i + 1 < input.size() &&
                          input[i + 1] == QLatin1Char('\n');
        // Example: "a\r\nb" with pos 4 skips the CR at index 1, which lies before pos - 1 = 3,
        // giving "a b" and pos 3, still after b.
        if (crlf) {
            // The pair is one break: its line feed becomes the space.
            if (i < pos - 1)
                --linePos;
            continue;
        }
        line.append(isLineBreak(input[i]) ? QLatin1Char(' ') : input[i]);
    }
    input = line;
    pos = linePos;
    return Acceptable;
}
