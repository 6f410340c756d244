#include "PreferencesFormat.h"

#include "Utf8.h"

namespace {

const QByteArray byteArrayTag = "@ByteArray:";
const QByteArray stringTag = "@String:";

bool canStandBare(const QString &text)
{
    return !text.startsWith(QLatin1Char('@')) && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QLatin1Char('\r')) && text.trimmed() == text;
}

QByteArray tagged(const QByteArray &tag, const QByteArray &bytes)
{
    return tag + QByteArray::number(bytes.size()) + ':' + bytes;
}

QByteArray encodedValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return tagged(byteArrayTag, value.toByteArray());
    case QMetaType::Double:
        return QByteArray::number(value.toDouble(), 'g', 17);
    default: {
        const QString text = value.toString();
        return canStandBare(text) ? text.toUtf8() : tagged(stringTag, text.toUtf8());
    }
    }
}

// Reads "<length>:<bytes>" at `pos`; a length that runs past the end takes what is there, so a
// damaged value still reaches its reader, which can tell it is damaged.
QByteArray readTagged(const QByteArray &data, qsizetype &pos)
{
    const qsizetype colon = data.indexOf(':', pos);
    if (colon < 0) {
        pos = data.size();
        return {};
    }
    bool ok = false;
    const qsizetype length = data.mid(pos, colon - pos).toLongLong(&ok);
    const qsizetype start = colon + 1;
    const qsizetype available = data.size() - start;
    const qsizetype taken = ok && length >= 0 ? std::min(length, available) : 0;
    pos = start + taken;
    // Spare capacity lets the notes decoder read the stored notes in place.
    QByteArray value;
    value.reserve(taken + 64);
    value.append(data.constData() + start, taken);
    return value;
}

} // namespace

namespace PreferencesFormat {

Values parse(const QByteArray &data)
{
    Values values;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = data.indexOf('\n', pos);
        if (end < 0)
            end = data.size();
        const qsizetype equals = data.indexOf('=', pos);
        if (data[pos] == '[' || data[pos] == ';' || data[pos] == '#' || equals < 0 ||
            equals > end) {
            pos = end + 1;
            continue;
        }
        const QString key = QString::fromUtf8(data.mid(pos, equals - pos)).trimmed();
        qsizetype valuePos = equals + 1;
        if (QByteArrayView(data).sliced(valuePos).startsWith(byteArrayTag)) {
            valuePos += byteArrayTag.size();
            values.insert(key, readTagged(data, valuePos));
            end = valuePos;
        } else if (QByteArrayView(data).sliced(valuePos).startsWith(stringTag)) {
            valuePos += stringTag.size();
            values.insert(key, Utf8::decode(readTagged(data, valuePos)));
            end = valuePos;
        } else {
            QByteArray bare = data.mid(valuePos, end - valuePos);
            if (bare.endsWith('\r'))
                bare.chop(1);
            values.insert(key, Utf8::decode(bare));
        }
        pos = end + 1;
    }
    return values;
}

QByteArray serialize(const Values &values)
{
    QByteArray text = "[General]\n";
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text += it.key().toUtf8() + '=' + encodedValue(it.value()) + '\n';
    return text;
}

} // namespace PreferencesFormat
