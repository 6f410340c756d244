#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <numeric>

// The characters `read` gets wrong against `expected`: the edit distance between them (each
// character wrong, missing or extra counts one).
inline qsizetype editDistance(const QString &read, const QString &expected)
{
    QList<qsizetype> previous(expected.size() + 1);
    QList<qsizetype> current(expected.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (qsizetype i = 1; i <= read.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= expected.size(); ++j) {
            const qsizetype substitution =
                previous[j - 1] + (read[i - 1] == expected[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[expected.size()];
}
