#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A version as dotted numbers, such as "1.10.0" or "v2.1". Versions compare number by number, a
// missing number counting as 0: 1.10.0 is newer than 1.9.3, and 1.2 is the same as 1.2.0.
class VersionNumber {
public:
    // Numbers separated by single dots, after an optional "v" or "V"; white space around is
    // ignored. Anything else (a suffix such as "-beta", an empty part, a number past 2^32) gives
    // none.
    static std::optional<VersionNumber> parse(QStringView text);

    // The numbers joined by dots, without a "v".
    QString toString() const;

    friend std::strong_ordering operator<=>(const VersionNumber &a, const VersionNumber &b);
    friend bool operator==(const VersionNumber &a, const VersionNumber &b)
    {
        return (a <=> b) == 0;
    }

private:
    QList<quint32> m_numbers;
};
