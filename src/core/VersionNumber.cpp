/*
 * Parses dotted version text into a list of numbers, prints the list back, and orders two versions
 * number by number.
 */
#include "VersionNumber.h"

#include <QStringList>

std::optional<VersionNumber> VersionNumber::parse(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'v', Qt::CaseInsensitive))
        text = text.mid(1);
    VersionNumber version;
    for (const QStringView part : text.split(u'.')) {
        const bool allDigits =
            !part.isEmpty() &&
            std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        // Only non-empty parts made of ASCII digits reach toUInt. Any other part, or a value past
        // the uint range, leaves ok false and fails the whole parse.
        const uint number = allDigits ? part.toUInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
        version.m_numbers.append(number);
    }
    return version;
}

QString VersionNumber::toString() const
{
    QStringList parts;
    for (const quint32 number : m_numbers)
        parts.append(QString::number(number));
    return parts.join(u'.');
}

std::strong_ordering operator<=>(const VersionNumber &a, const VersionNumber &b)
{
    const qsizetype count = std::max(a.m_numbers.size(), b.m_numbers.size());
    for (qsizetype i = 0; i < count; ++i) {
        // value(i) gives 0 past a list's end, so comparing 1.2 with 1.2.0 ends by comparing 0 with
        // 0 and returns equal.
        const auto order = a.m_numbers.value(i) <=> b.m_numbers.value(i);
        if (order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}
