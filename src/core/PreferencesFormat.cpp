#include "PreferencesFormat.h"

#include "HexDigit.h"
#include "Utf8.h"

#include <optional>

namespace {

const QByteArray byteArrayTag = "@ByteArray:";
const QByteArray stringTag = "@String:";
const QByteArray qtByteArrayStart = "@ByteArray(";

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

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the data at `pos` ends a line: a line break, or the end of the data.
bool endsLine(QByteArrayView data, qsizetype pos)
{
    return pos == data.size() || data[pos] == '\n' ||
           (data[pos] == '\r' && (pos + 1 == data.size() || data[pos + 1] == '\n'));
}

// Reads "<length>:<bytes>" at `pos` and moves `pos` past it. Nothing when the length is not a
// number or the bytes do not end the line: the value is damaged. A length that runs past the end
// takes what is there.
std::optional<QByteArray> readTagged(const QByteArray &data, qsizetype &pos)
{
    qsizetype colon = pos;
    while (colon < data.size() && isAsciiDigit(data[colon]))
        ++colon;
    if (colon == pos || colon == data.size() || data[colon] != ':')
        return std::nullopt;
    bool ok = false;
    const qsizetype length = QByteArrayView(data).sliced(pos, colon - pos).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const qsizetype start = colon + 1;
    const qsizetype taken = std::min(length, data.size() - start);
    if (!endsLine(data, start + taken))
        return std::nullopt;
    pos = start + taken;
    // Spare capacity lets the notes decoder read the stored notes in place.
    QByteArray value;
    value.reserve(taken + 64);
    value.append(data.constData() + start, taken);
    return value;
}

// Whether the line that begins at `pos` holds a key: a name of letters, digits and underscores that
// begins with a letter, then "=".
bool beginsWithKey(QByteArrayView data, qsizetype pos)
{
    if (pos >= data.size() || !isAsciiLetter(data[pos]))
        return false;
    while (pos < data.size() &&
           (isAsciiLetter(data[pos]) || isAsciiDigit(data[pos]) || data[pos] == '_'))
        ++pos;
    while (pos < data.size() && data[pos] == ' ')
        ++pos;
    return pos < data.size() && data[pos] == '=';
}

// Where the first line after `pos` that begins with a key begins, or the end of the data.
qsizetype nextKeyLine(QByteArrayView data, qsizetype pos)
{
    for (qsizetype lineBreak = data.indexOf('\n', pos); lineBreak >= 0;
         lineBreak = data.indexOf('\n', lineBreak + 1)) {
        if (beginsWithKey(data, lineBreak + 1))
            return lineBreak + 1;
    }
    return data.size();
}

// Qt's INI form of a byte array: "@ByteArray(<bytes>)", every byte outside printable ASCII
// escaped ("\x<hex>", "\0", "\n", ...), as are '"' and '\', the whole in double quotes when it
// holds a comma, a semicolon or an equals sign, or begins or ends with a space. Nothing when
// `value` is not in that form.
std::optional<QByteArray> readQtByteArray(QByteArrayView value)
{
    value = value.trimmed();
    if (!value.startsWith(qtByteArrayStart) && !value.startsWith('"' + qtByteArrayStart))
        return std::nullopt;
    QByteArray text;
    text.reserve(value.size());
    bool quoted = false;
    for (qsizetype i = 0; i < value.size();) {
        const char c = value[i++];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        // Outside quotes a comma makes a list, a semicolon begins a comment.
        if (!quoted && (c == ',' || c == ';'))
            return std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (i == value.size())
            return std::nullopt;
        const char escaped = value[i++];
        int radix = 0;
        int code = 0;
        switch (escaped) {
        case 'a':
            text += '\a';
            break;
        case 'b':
            text += '\b';
            break;
        case 'f':
            text += '\f';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'v':
            text += '\v';
            break;
        case 'x':
            radix = 16;
            break;
        default:
            if (escaped >= '0' && escaped <= '7') {
                radix = 8;
                code = escaped - '0';
            } else {
                text += escaped;
            }
            break;
        }
        if (radix == 0)
            continue;
        bool hasDigit = radix == 8;
        for (; i < value.size(); ++i) {
            const int digit = hexDigitValue(value[i]);
            if (digit < 0 || digit >= radix)
                break;
            code = code * radix + digit;
            hasDigit = true;
            if (code > 0xFF)
                return std::nullopt;
        }
        if (!hasDigit)
            return std::nullopt;
        text += char(code);
    }
    if (quoted || !text.endsWith(')'))
        return std::nullopt;
    return text.sliced(qtByteArrayStart.size(), text.size() - qtByteArrayStart.size() - 1);
}

} // namespace

namespace PreferencesFormat {

Values parse(const QByteArray &data, QMap<QString, QByteArray> *asWritten,
             QMap<QString, QByteArray> *written)
{
    Values values;
    const auto keepAsWritten = [asWritten, written](const QString &key, const QByteArray &bytes,
                                                    const QByteArray &form) {
        if (asWritten)
            asWritten->insert(key, bytes);
        if (written)
            written->insert(key, form);
    };
    // Text that is not UTF-8 is written back as the file held it, behind its length when it stood
    // there (the length made true when it ran past the end of the file).
    const auto text = [&keepAsWritten](const QString &key, const QByteArray &bytes, bool isTagged) {
        if (!QByteArrayView(bytes).isValidUtf8())
            keepAsWritten(key, bytes, isTagged ? tagged(stringTag, bytes) : bytes);
        return QVariant(Utf8::decode(bytes));
    };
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
        const qsizetype valueStart = equals + 1;
        const QByteArrayView rest = QByteArrayView(data).sliced(valueStart);
        const bool isBytes = rest.startsWith(byteArrayTag);
        if (isBytes || rest.startsWith(stringTag)) {
            qsizetype valuePos = valueStart + (isBytes ? byteArrayTag : stringTag).size();
            if (std::optional<QByteArray> read = readTagged(data, valuePos)) {
                values.insert(key, isBytes ? QVariant(*read) : text(key, *read, true));
                pos = valuePos + 1;
                continue;
            }
            // Damaged: the value is every byte up to the next key, without its line break.
            pos = nextKeyLine(data, valueStart);
            qsizetype rawEnd = pos;
            if (rawEnd > valueStart && data[rawEnd - 1] == '\n')
                --rawEnd;
            if (rawEnd > valueStart && data[rawEnd - 1] == '\r')
                --rawEnd;
            const QByteArray raw = data.sliced(valueStart, rawEnd - valueStart);
            keepAsWritten(key, raw, raw);
            values.insert(key, isBytes ? QVariant(raw) : QVariant(Utf8::decode(raw)));
            continue;
        }
        QByteArray bare = data.mid(valueStart, end - valueStart);
        if (bare.endsWith('\r'))
            bare.chop(1);
        if (std::optional<QByteArray> bytes = readQtByteArray(bare)) {
            keepAsWritten(key, bare, bare);
            values.insert(key, *bytes);
        } else {
            values.insert(key, text(key, bare, false));
        }
        pos = end + 1;
    }
    return values;
}

QByteArray serialize(const Values &values, const QMap<QString, QByteArray> &written)
{
    QByteArray text = "[General]\n";
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        text += it.key().toUtf8() + '=';
        if (const auto form = written.constFind(it.key()); form != written.cend()) {
            text += *form;
            // The reader takes one carriage return off the end of a line.
            if (form->endsWith('\r'))
                text += '\r';
        } else {
            text += encodedValue(it.value());
        }
        text += '\n';
    }
    return text;
}

} // namespace PreferencesFormat
