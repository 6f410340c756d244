#include "ReadingOrder.h"

#include <QStringList>

#include <algorithm>

namespace {

enum class WordClass { LeftToRight, RightToLeft, Number, Neutral };

struct PlacedWord {
    WordClass kind;
    QString text;
    int strongLetters; // letters of a fixed direction
};

// By the bidirectional classes of the word's characters: its first strong letter decides, digits
// without a letter make a number, anything else is neutral.
PlacedWord placed(const RecognizedWord &word)
{
    PlacedWord result{WordClass::Neutral, word.text, 0};
    bool digits = false;
    const QList<uint> scalars = word.text.toUcs4();
    for (const uint c : scalars) {
        switch (QChar::direction(char32_t(c))) {
        case QChar::DirL:
            if (result.kind == WordClass::Neutral || result.kind == WordClass::Number)
                result.kind = WordClass::LeftToRight;
            ++result.strongLetters;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (result.kind == WordClass::Neutral || result.kind == WordClass::Number)
                result.kind = WordClass::RightToLeft;
            ++result.strongLetters;
            break;
        case QChar::DirEN:
        case QChar::DirAN:
            digits = true;
            break;
        default:
            break;
        }
    }
    if (result.kind == WordClass::Neutral && digits)
        result.kind = WordClass::Number;
    return result;
}

// The words from left to right.
QList<PlacedWord> visualOrder(const QList<RecognizedWord> &words)
{
    QList<RecognizedWord> sorted = words;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RecognizedWord &a, const RecognizedWord &b) {
                         return a.box.center().x() < b.box.center().x();
                     });
    QList<PlacedWord> result;
    result.reserve(sorted.size());
    for (const RecognizedWord &word : std::as_const(sorted))
        result.append(placed(word));
    return result;
}

Qt::LayoutDirection baseOf(const QList<PlacedWord> &line)
{
    const auto strong = [](const PlacedWord &word) {
        return word.kind == WordClass::LeftToRight || word.kind == WordClass::RightToLeft;
    };
    const auto first = std::find_if(line.cbegin(), line.cend(), strong);
    if (first == line.cend())
        return Qt::LeftToRight;
    const auto last = std::find_if(line.crbegin(), line.crend(), strong);
    const bool leftToRightFits = first->kind == WordClass::LeftToRight;
    const bool rightToLeftFits = last->kind == WordClass::RightToLeft;
    if (leftToRightFits != rightToLeftFits)
        return leftToRightFits ? Qt::LeftToRight : Qt::RightToLeft;
    int balance = 0; // left-to-right letters less right-to-left ones
    for (const PlacedWord &word : line) {
        if (word.kind == WordClass::LeftToRight)
            balance += word.strongLetters;
        else if (word.kind == WordClass::RightToLeft)
            balance -= word.strongLetters;
    }
    return balance >= 0 ? Qt::LeftToRight : Qt::RightToLeft;
}

} // namespace

namespace ReadingOrder {

std::optional<Qt::LayoutDirection> wordDirection(QStringView word)
{
    switch (placed({word.toString(), {}}).kind) {
    case WordClass::LeftToRight:
        return Qt::LeftToRight;
    case WordClass::RightToLeft:
        return Qt::RightToLeft;
    case WordClass::Number:
    case WordClass::Neutral:
        break;
    }
    return std::nullopt;
}

Qt::LayoutDirection baseDirection(const QList<RecognizedWord> &words)
{
    return baseOf(visualOrder(words));
}

QString lineText(const QList<RecognizedWord> &words)
{
    QList<PlacedWord> line = visualOrder(words);
    const Qt::LayoutDirection base = baseOf(line);
    // Walked in the line's reading order, so that one pass serves both directions.
    if (base == Qt::RightToLeft)
        std::reverse(line.begin(), line.end());
    const WordClass own = base == Qt::RightToLeft ? WordClass::RightToLeft : WordClass::LeftToRight;
    const WordClass other =
        base == Qt::RightToLeft ? WordClass::LeftToRight : WordClass::RightToLeft;

    QStringList logical;
    logical.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        // A stretch of the other direction is met from its end: the numbers that follow it, its
        // words of that direction up to the last one before a word of the line's own direction,
        // and the numbers and punctuation between them.
        qsizetype first = i;
        while (first < line.size() && line[first].kind == WordClass::Number)
            ++first;
        if (first == line.size() || line[first].kind != other) {
            logical.append(line[i].text);
            ++i;
            continue;
        }
        qsizetype end = first + 1;
        for (qsizetype j = end; j < line.size() && line[j].kind != own; ++j) {
            if (line[j].kind == other)
                end = j + 1;
        }
        for (qsizetype k = end - 1; k >= i; --k)
            logical.append(line[k].text);
        i = end;
    }
    return logical.join(u' ');
}

} // namespace ReadingOrder
