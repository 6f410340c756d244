#include "NoteListCodec.h"

#include <QSet>

#include <simdjson.h>

#include <string_view>

namespace {

constexpr char upperHex[] = "0123456789ABCDEF";

char *writeHex(char *out, quint64 value, int digits)
{
    for (int i = digits - 1; i >= 0; --i)
        *out++ = upperHex[(value >> (4 * i)) & 0xF];
    return out;
}

char *writeUuid(char *out, const QUuid &id)
{
    out = writeHex(out, id.data1, 8);
    *out++ = '-';
    out = writeHex(out, id.data2, 4);
    *out++ = '-';
    out = writeHex(out, id.data3, 4);
    *out++ = '-';
    out = writeHex(out, (quint64(id.data4[0]) << 8) | id.data4[1], 4);
    *out++ = '-';
    for (int i = 2; i < 8; ++i)
        out = writeHex(out, id.data4[i], 2);
    return out;
}

char *writeCodePoint(char *out, char32_t u)
{
    if (u < 0x800) {
        *out++ = char(0xC0 | (u >> 6));
    } else if (u < 0x10000) {
        *out++ = char(0xE0 | (u >> 12));
        *out++ = char(0x80 | ((u >> 6) & 0x3F));
    } else {
        *out++ = char(0xF0 | (u >> 18));
        *out++ = char(0x80 | ((u >> 12) & 0x3F));
        *out++ = char(0x80 | ((u >> 6) & 0x3F));
    }
    *out++ = char(0x80 | (u & 0x3F));
    return out;
}

char *writeEscape(char *out, char16_t c)
{
    *out++ = '\\';
    switch (c) {
    case u'"':
        *out++ = '"';
        break;
    case u'\\':
        *out++ = '\\';
        break;
    case u'\n':
        *out++ = 'n';
        break;
    case u'\r':
        *out++ = 'r';
        break;
    case u'\t':
        *out++ = 't';
        break;
    case u'\b':
        *out++ = 'b';
        break;
    case u'\f':
        *out++ = 'f';
        break;
    default:
        *out++ = 'u';
        out = writeHex(out, c, 4);
        break;
    }
    return out;
}

// At most six bytes per UTF-16 unit (a control character as \u00XX), plus the quotes.
qsizetype maxStringBytes(const QString &s)
{
    return 6 * s.size() + 2;
}

char *writeString(char *out, QStringView s)
{
    *out++ = '"';
    const char16_t *p = s.utf16();
    const char16_t *const end = p + s.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\')
                *out++ = char(c);
            else
                out = writeEscape(out, c);
        } else if (!QChar::isSurrogate(c)) {
            out = writeCodePoint(out, c);
        } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
            out = writeCodePoint(out, QChar::surrogateToUcs4(c, *p++));
        } else {
            out = writeCodePoint(out, QChar::ReplacementCharacter);
        }
    }
    *out++ = '"';
    return out;
}

template <std::size_t N> char *writeLiteral(char *out, const char (&literal)[N])
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        *out++ = literal[i];
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The canonical 36-character form only (no braces), hex digits of either case.
std::optional<QUuid> parseUuid(std::string_view s)
{
    if (s.size() != 36)
        return std::nullopt;
    uchar bytes[16];
    int byte = 0;
    for (std::size_t i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (s[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexValue(s[i]);
        const int low = hexValue(s[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[byte++] = uchar(high << 4 | low);
        i += 2;
    }
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char *>(bytes), 16));
}

QString toQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// One note object; no value when any of its keys breaks the reading rules.
std::optional<Note> readNote(simdjson::dom::element element)
{
    simdjson::dom::object object;
    if (element.get_object().get(object))
        return std::nullopt;

    std::optional<QUuid> id;
    std::optional<QString> title;
    std::optional<QString> text;
    NoteDirection direction = NoteDirection::Auto;
    for (const auto field : object) {
        const std::string_view key = field.key;
        if (key != "id" && key != "title" && key != "text" && key != "direction")
            continue;
        if (key == "direction" && field.value.is_null()) {
            direction = NoteDirection::Auto;
            continue;
        }
        std::string_view value;
        if (field.value.get_string().get(value))
            return std::nullopt;
        if (key == "id") {
            id = parseUuid(value);
            if (!id)
                return std::nullopt;
        } else if (key == "title") {
            title = toQString(value);
        } else if (key == "text") {
            text = toQString(value);
        } else {
            const auto parsed = noteDirectionFromStoredText(QUtf8StringView(value));
            if (!parsed)
                return std::nullopt;
            direction = *parsed;
        }
    }
    if (!id || !title || !text)
        return std::nullopt;
    return Note{*id, std::move(*title), std::move(*text), direction};
}

} // namespace

namespace NoteListCodec {

QByteArray encode(const QList<Note> &notes)
{
    // Sized for the worst case up front; untouched pages of the tail cost nothing.
    // Everything of a note but its two strings: the keys, the identifier, the longest direction
    // and the comma before the next note.
    constexpr qsizetype framing =
        sizeof(R"({"id":"","title":,"text":,"direction":"auto"},)") - 1 + 36;
    qsizetype bound = 2;
    for (const Note &note : notes)
        bound += framing + maxStringBytes(note.title) + maxStringBytes(note.text);

    QByteArray bytes(bound, Qt::Uninitialized);
    char *const begin = bytes.data();
    char *out = begin;
    *out++ = '[';
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const Note &note = notes[i];
        if (i > 0)
            *out++ = ',';
        out = writeLiteral(out, "{\"id\":\"");
        out = writeUuid(out, note.id);
        out = writeLiteral(out, "\",\"title\":");
        out = writeString(out, note.title);
        out = writeLiteral(out, ",\"text\":");
        out = writeString(out, note.text);
        out = writeLiteral(out, ",\"direction\":\"");
        const QLatin1StringView direction = storedText(note.direction);
        out = std::copy(direction.begin(), direction.end(), out);
        out = writeLiteral(out, "\"}");
    }
    *out++ = ']';
    Q_ASSERT(out - begin <= bound);
    bytes.resize(out - begin);
    return bytes;
}

std::optional<QList<Note>> decode(QByteArrayView bytes)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(bytes.data(), std::size_t(bytes.size())).get(root))
        return std::nullopt;
    simdjson::dom::array array;
    if (root.get_array().get(array))
        return std::nullopt;

    QList<Note> notes;
    notes.reserve(qsizetype(array.size()));
    QSet<QUuid> seen;
    seen.reserve(qsizetype(array.size()));
    for (const auto element : array) {
        std::optional<Note> note = readNote(element);
        if (!note)
            return std::nullopt;
        // Two notes of one identifier only arise from outside edits; both are kept.
        while (seen.contains(note->id))
            note->id = QUuid::createUuid();
        seen.insert(note->id);
        notes.append(std::move(*note));
    }
    return notes;
}

} // namespace NoteListCodec
