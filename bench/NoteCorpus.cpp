/*
 * Builds a fixed list of notes from a seeded pseudo-random generator, so that the same count and
 * note size always give the same notes. The seed mixes in both arguments, so lists of different
 * shapes differ. One generator is shared by every draw in a fixed order (id, title, text,
 * direction), so adding or moving a draw changes every note after it. Texts are built word by
 * word, counting UTF-8 bytes until the target is reached.
 */
#include "NoteCorpus.h"

#include <QByteArrayView>
#include <QString>
#include <QUuid>

#include <array>

namespace {

// SplitMix64: small, fast, and its sequence does not depend on the standard library.
class Random {
public:
    explicit Random(quint64 seed)
        : m_state(seed)
    {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound).
    quint32 below(quint32 bound) { return quint32(((next() >> 32) * bound) >> 32); }

    bool oneIn(quint32 n) { return below(n) == 0; }

private:
    quint64 m_state;
};

QUuid randomId(Random &random)
{
    std::array<char, 16> bytes;
    // Two draws fill the two halves, lowest byte first.
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const quint64 bits = random.next();
        for (std::size_t j = 0; j < 8; ++j)
            bytes[i + j] = char(bits >> (8 * j));
    }
    // Version 4, variant 1, like the identifiers the application creates.
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// Appends one word and returns the UTF-8 bytes it takes.
qsizetype appendLatinWord(QString &out, Random &random)
{
    // Two to nine ASCII letters, one byte each.
    const qsizetype length = 2 + random.below(8);
    for (qsizetype i = 0; i < length; ++i)
        out += QChar(u'a' + random.below(26));
    return length;
}

// Letters U+0627 (alef) to U+063A (ghain) and U+0641 (feh) to U+064A (yeh): two bytes each.
qsizetype appendArabicWord(QString &out, Random &random)
{
    const qsizetype length = 2 + random.below(6);
    for (qsizetype i = 0; i < length; ++i) {
        const quint32 letter = random.below(30);
        out += QChar(char16_t(letter < 20 ? 0x0627 + letter : 0x0641 + letter - 20));
    }
    // Both letter ranges encode as two bytes in UTF-8.
    return 2 * length;
}

QString makeText(Random &random, bool arabic, qsizetype bytes, bool lineBreaks)
{
    QString text;
    text.reserve(bytes);
    qsizetype written = 0;
    // Stops only after a whole word, so the text can run past `bytes` by one word with its
    // separator, quotes and backslash part.
    while (written < bytes) {
        if (!text.isEmpty()) {
            text += lineBreaks && random.oneIn(12) ? u'\n' : u' ';
            ++written;
        }
        const bool quoted = random.oneIn(40);
        if (quoted) {
            text += u'"';
            ++written;
        }
        // In Arabic notes nine words in ten are Arabic; in the others one in twenty.
        const bool arabicWord = arabic ? !random.oneIn(10) : random.oneIn(20);
        written += arabicWord ? appendArabicWord(text, random) : appendLatinWord(text, random);
        if (random.oneIn(60)) {
            text += u'\\';
            written += 1 + appendLatinWord(text, random);
        }
        if (quoted) {
            text += u'"';
            ++written;
        }
    }
    return text;
}

} // namespace

namespace NoteCorpus {

QList<Note> make(qsizetype count, qsizetype noteBytes)
{
    Random random(0x5EED'0000'0000'0000 ^ quint64(count) ^ (quint64(noteBytes) << 32));
    QList<Note> notes;
    notes.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Notes 2, 5, 8 and so on.
        const bool arabic = i % 3 == 2;
        // With noteBytes 1,000 the title takes 16 to 39 bytes and the text the rest; the cap keeps
        // short notes at least half text.
        const qsizetype titleBytes = qMin(noteBytes / 2, qsizetype(16 + random.below(24)));
        Note note;
        note.id = randomId(random);
        note.title = makeText(random, arabic, titleBytes, false);
        note.text = makeText(random, arabic, noteBytes - titleBytes, true);
        // Half the notes keep the direction Note starts with.
        if (random.oneIn(2))
            note.direction = arabic ? NoteDirection::Rtl : NoteDirection::Ltr;
        notes.append(std::move(note));
    }
    return notes;
}

} // namespace NoteCorpus
