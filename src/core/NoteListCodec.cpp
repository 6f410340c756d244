/*
 * Encodes a note list as a JSON array of objects with id, title, text and direction, and decodes
 * such arrays into notes. Encoding writes bytes straight into one buffer, sized up front from the
 * strings' lengths and grown by reserve before each part; strings copy plain ASCII eight units at
 * a time and escape or UTF-8-encode the rest. Decoding uses one simdjson parser per thread,
 * rejects the whole array when any note breaks the rules, and gives repeated identifiers new ones.
 * The decode overloads differ only in whether spare bytes are known to follow the input.
 */
#include "NoteListCodec.h"

#include "HexDigit.h"
#include "Utf8.h"

#include <QSet>

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <string_view>

namespace {

constexpr char upperHex[] = "0123456789ABCDEF";

// Writes the most significant digit first, in upper case: 0x2A with four digits gives "002A".
char *writeHex(char *out, quint64 value, int digits)
{
    for (int i = digits - 1; i >= 0; --i)
        *out++ = upperHex[(value >> (4 * i)) & 0xF];
    return out;
}

// Writes the 8-4-4-4-12 form: exactly 36 characters, which the encoder counts on.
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

// Callers pass only code points from 0x80 up; U+20AC gives E2 82 AC, the last byte written after
// the branches.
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

// The encoder's output. It grows on demand: a string reserves three bytes per UTF-16 unit, the
// most that any character but an escaped control character takes, and such an escape reserves its
// extra bytes itself.
class Output {
public:
    explicit Output(qsizetype capacity)
        : m_bytes(capacity, Qt::Uninitialized)
        , m_out(m_bytes.data())
    {}

    // Makes room for `n` more bytes; the cursor may move.
    char *reserve(char *out, qsizetype n)
    {
        const qsizetype used = out - m_bytes.data();
        // Enough room left, so the cursor is returned as it is.
        if (m_bytes.size() - used >= n)
            return out;
        // Growing to at least double keeps many small reservations from reallocating each time.
        m_bytes.resize(std::max(2 * m_bytes.size(), used + n));
        // Resizing may move the buffer, so the cursor is rebuilt from its offset; callers must use
        // the returned pointer.
        return m_bytes.data() + used;
    }

    char *cursor() const { return m_out; }
    void setCursor(char *out) { m_out = out; }

    QByteArray take()
    {
        // Trims the buffer to what was written; the object is left empty afterwards.
        m_bytes.resize(m_out - m_bytes.data());
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    char *m_out;
};

bool isPlainAscii(char16_t c)
{
    // Excludes control characters, quote, backslash and anything from 0x80 up: exactly the units
    // that go out as one unchanged byte.
    return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\';
}

// Copies the leading run of ASCII characters that need no escaping, eight at a time.
const char16_t *copyPlainAscii(const char16_t *p, const char16_t *end, char *&out)
{
#if defined(__SSE2__)
    const __m128i nonAsciiBits = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    while (end - p >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // A lane is ASCII when none of the bits from 0x80 up are set.
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, nonAsciiBits), zero);
        const __m128i special = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash)),
            _mm_cmplt_epi16(units, space));
        // All sixteen mask bytes set means all eight units are plain; otherwise the block is left
        // to the per-character loop.
        if (_mm_movemask_epi8(_mm_andnot_si128(special, ascii)) != 0xFFFF)
            break;
        // Every unit is below 0x80, so narrowing to bytes loses nothing; only the low eight bytes
        // are stored, into room reserved by writeString.
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
        out += 8;
        p += 8;
    }
#endif
    return p;
}

void writeString(Output &output, QStringView s)
{
    // Three bytes per unit plus the two quotes; a surrogate pair takes four bytes for its two
    // units, so this covers all but escapes.
    char *out = output.reserve(output.cursor(), 3 * s.size() + 2);
    *out++ = '"';
    const char16_t *p = s.utf16();
    const char16_t *const end = p + s.size();
    while (p < end) {
        p = copyPlainAscii(p, end, out);
        if (p == end)
            break;
        // One character at a time until the next plain ASCII one, where the fast copy resumes.
        do {
            const char16_t c = *p++;
            if (isPlainAscii(c)) {
                *out++ = char(c);
            } else if (c < 0x80) {
                // An escape needs up to six bytes, more than its share, so room is reserved for
                // it, three bytes per remaining unit and the closing quote.
                out = output.reserve(out, 6 + 3 * (end - p) + 1);
                out = writeEscape(out, c);
            } else if (c < 0x800) { // Arabic, Hebrew, accented Latin: two bytes
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (!QChar::isSurrogate(c)) {
                out = writeCodePoint(out, c);
            } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
                out = writeCodePoint(out, QChar::surrogateToUcs4(c, *p++));
            } else {
                // A lone surrogate, or a high one without its low partner, is written as U+FFFD.
                out = writeCodePoint(out, QChar::ReplacementCharacter);
            }
        } while (p < end && !isPlainAscii(*p));
    }
    *out++ = '"';
    output.setCursor(out);
}

template <std::size_t N> char *writeLiteral(char *out, const char (&literal)[N])
{
    // Copies every character but the terminating null.
    for (std::size_t i = 0; i + 1 < N; ++i)
        *out++ = literal[i];
    return out;
}

// The canonical 36-character form only (no braces), hex digits of either case.
std::optional<QUuid> parseUuid(std::string_view s)
{
    // Braces, missing dashes or any other length are rejected.
    if (s.size() != 36)
        return std::nullopt;
    uchar bytes[16];
    int byte = 0;
    for (std::size_t i = 0; i < 36;) {
        // Dashes must sit at 8, 13, 18 and 23; every other pair of characters is one byte.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (s[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexDigitValue(s[i]);
        const int low = hexDigitValue(s[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[byte++] = uchar(high << 4 | low);
        i += 2;
    }
    // The sixteen bytes are in text order, which is the big-endian order fromRfc4122 reads.
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char *>(bytes), 16));
}

QString toQString(std::string_view s)
{
    QString text = Utf8::decode(QByteArrayView(s.data(), qsizetype(s.size())));
    // The conversion reserves one UTF-16 unit per byte; text beyond ASCII needs fewer, and the
    // notes stay in memory for the whole run, so the spare room is given back.
    if (text.size() < qsizetype(s.size()))
        text.squeeze();
    return text;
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
        // Unknown keys are ignored and do not reject the note.
        if (key != "id" && key != "title" && key != "text" && key != "direction")
            continue;
        // A null direction counts as Auto; a null in any other known key is rejected below.
        if (key == "direction" && field.value.is_null()) {
            direction = NoteDirection::Auto;
            continue;
        }
        std::string_view value;
        // A known key whose value is not a string rejects the whole note.
        if (field.value.get_string().get(value))
            return std::nullopt;
        // When a key repeats, its last value wins.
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
    // Identifier, title and text are required; a missing direction stays Auto.
    if (!id || !title || !text)
        return std::nullopt;
    return Note{*id, std::move(*title), std::move(*text), direction};
}

// One parser per thread keeps its buffers from one document to the next.
simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser;
    return parser;
}

std::optional<QList<Note>> decodeBuffer(const char *data, std::size_t size, bool padded)
{
    simdjson::dom::parser &parser = threadParser();
    simdjson::dom::element root;
    // Without padding the parser is told to copy the input into a padded buffer of its own.
    if (parser.parse(data, size, !padded).get(root))
        return std::nullopt;
    simdjson::dom::array array;
    // Anything but an array at the top, an object for example, rejects the document.
    if (root.get_array().get(array))
        return std::nullopt;

    QList<Note> notes;
    notes.reserve(qsizetype(array.size()));
    // A single note, as a journal record mostly holds, needs no set.
    QSet<QUuid> seen;
    if (array.size() > 1)
        seen.reserve(qsizetype(array.size()));
    for (const auto element : array) {
        std::optional<Note> note = readNote(element);
        // One broken note makes the whole document fail; no partial list is returned.
        if (!note)
            return std::nullopt;
        // Two notes of one identifier only arise from outside edits; both are kept.
        if (array.size() > 1) {
            // The first note keeps the identifier; each later one with the same identifier gets a
            // random one not yet in the list.
            while (seen.contains(note->id))
                note->id = QUuid::createUuid();
            seen.insert(note->id);
        }
        notes.append(std::move(*note));
    }
    return notes;
}

} // namespace

namespace NoteListCodec {

QByteArray encode(const QList<Note> &notes)
{
    // Everything of a note but its two strings: the keys, the identifier, the longest direction
    // and the comma before the next note.
    constexpr qsizetype framing =
        sizeof(R"({"id":"","title":,"text":,"direction":"auto"},)") - 1 + 36;
    qsizetype units = 0;
    for (const Note &note : notes)
        units += note.title.size() + note.text.size();
    // Two brackets, the framing and four string quotes per note, and one and a half bytes per unit
    // as a first estimate; reserve grows the buffer if it falls short.
    Output output(2 + notes.size() * (framing + 4) + units + units / 2);

    char *out = output.cursor();
    *out++ = '[';
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const Note &note = notes[i];
        // Covers the fixed parts written before the title; each later reserve covers what comes
        // before the next string.
        out = output.reserve(out, framing);
        if (i > 0)
            *out++ = ',';
        out = writeLiteral(out, "{\"id\":\"");
        out = writeUuid(out, note.id);
        out = writeLiteral(out, "\",\"title\":");
        // writeString works from the stored cursor, so the local pointer is handed over here and
        // taken back after the call.
        output.setCursor(out);
        writeString(output, note.title);
        out = output.reserve(output.cursor(), framing);
        out = writeLiteral(out, ",\"text\":");
        output.setCursor(out);
        writeString(output, note.text);
        out = output.reserve(output.cursor(), framing);
        out = writeLiteral(out, ",\"direction\":\"");
        const QLatin1StringView direction = storedText(note.direction);
        // The direction fits the room reserved above, since the framing counts the longest text,
        // "auto".
        out = std::copy(direction.begin(), direction.end(), out);
        out = writeLiteral(out, "\"}");
    }
    // Room for the closing bracket; an empty list encodes as "[]".
    out = output.reserve(out, 1);
    *out++ = ']';
    output.setCursor(out);
    return output.take();
}

std::optional<QList<Note>> decode(QByteArrayView bytes)
{
    // Nothing is known about the bytes after the view, so the parser copies it.
    return decodeBuffer(bytes.data(), std::size_t(bytes.size()), false);
}

std::optional<QList<Note>> decode(const QByteArray &bytes)
{
    // Spare capacity after the data serves as simdjson's padding when there is enough of it;
    // otherwise the parser copies.
    const bool padded = bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    return decodeBuffer(bytes.constData(), std::size_t(bytes.size()), padded);
}

std::optional<QList<Note>> decode(QByteArrayView bytes, const QByteArray &buffer)
{
    // The spare capacity follows the view only when the view lies within this buffer; otherwise it
    // counts as unpadded.
    const bool inside = bytes.data() >= buffer.constData() &&
                        bytes.data() + bytes.size() <= buffer.constData() + buffer.size();
    const bool padded =
        inside && buffer.capacity() - buffer.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    return decodeBuffer(bytes.data(), std::size_t(bytes.size()), padded);
}

void releaseBuffers()
{
    // Replaces only this thread's parser with a fresh one, freeing the buffers it kept; the next
    // decode on this thread allocates again.
    threadParser() = simdjson::dom::parser();
}

} // namespace NoteListCodec
