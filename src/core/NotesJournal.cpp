/*
 * Writes and reads the journal format, and appends to the journal file. A record is framed by its
 * length and a CRC-32C, and its payload is a head line that HeadReader parses strictly, followed
 * by the notes in the codec's form. changeOf turns a list and a set of touched ids into a Change,
 * record writes it, Reader and readChange parse it back, and apply replays it onto a list. A
 * journal object appends through a raw descriptor opened on first append, which needs a base set
 * by adopt or restart first; every failure shortens the file back to its last whole record.
 */
#include "NotesJournal.h"

#include "Crc32c.h"
#include "NoteListCodec.h"
#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A file must begin with exactly these bytes, or Reader finds no base.
constexpr QByteArrayView magic = "Velmora notes journal 1\n";
// Length and checksum, each four bytes, least significant first.
constexpr qsizetype frameBytes = 8;
// No record comes near this; a length beyond it was torn or damaged.
constexpr quint32 longestPayload = 1u << 30;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Least significant byte first: 0x01020304 becomes the bytes 04 03 02 01.
void putWord(QByteArray &out, quint32 word)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((word >> shift) & 0xff));
}

// The caller has checked that four bytes lie at `at`; the quint8 cast keeps a negative char from
// spreading ones over the higher bits.
quint32 wordAt(QByteArrayView bytes, qsizetype at)
{
    quint32 word = 0;
    for (int i = 3; i >= 0; --i)
        word = (word << 8) | quint8(bytes[at + i]);
    return word;
}

QByteArray framed(const QByteArray &payload)
{
    QByteArray out;
    out.reserve(frameBytes + payload.size());
    putWord(out, quint32(payload.size()));
    // The checksum covers the payload only, not the length word.
    putWord(out, Crc32c::of(payload));
    out.append(payload);
    return out;
}

// The payload of the frame at `at`, whose end goes to `at`; none when the frame is torn or damaged.
std::optional<QByteArrayView> readFrame(QByteArrayView bytes, qsizetype &at)
{
    // Fewer than eight bytes left is also how the clean end of the file shows, where exactly zero
    // remain.
    if (bytes.size() - at < frameBytes)
        return std::nullopt;
    const quint32 length = wordAt(bytes, at);
    // Written as a subtraction so that `at + frameBytes + length` is never formed: with 100 bytes,
    // `at` 90 and length 5, 100 - 90 - 8 = 2 < 5, so the frame is torn.
    if (length > longestPayload || bytes.size() - at - frameBytes < qsizetype(length))
        return std::nullopt;
    // The payload is a view into `bytes`, not a copy.
    const QByteArrayView payload = bytes.sliced(at + frameBytes, length);
    if (Crc32c::of(payload) != wordAt(bytes, at + 4))
        return std::nullopt;
    // `at` moves only when the whole frame checks out, so on failure it still marks the last good
    // end.
    at += frameBytes + length;
    return payload;
}

// Reads the head line a record writes, exactly as record() writes it; anything else is damage.
class HeadReader {
public:
    explicit HeadReader(QByteArrayView head)
        : m_rest(head)
    {}

    // Consumes nothing on a mismatch.
    bool literal(QByteArrayView expected)
    {
        if (!m_rest.startsWith(expected))
            return false;
        m_rest = m_rest.sliced(expected.size());
        return true;
    }

    std::optional<qsizetype> number()
    {
        qsizetype digits = 0;
        // At most 18 digits, so the value stays below 10^18 and cannot overflow a 64-bit integer;
        // no sign is read, so a negative number never parses, and a longer number fails at the
        // literal that follows.
        while (digits < m_rest.size() && digits < 18 && m_rest[digits] >= '0' &&
               m_rest[digits] <= '9')
            ++digits;
        if (digits == 0)
            return std::nullopt;
        const qsizetype value = m_rest.first(digits).toLongLong();
        m_rest = m_rest.sliced(digits);
        return value;
    }

    std::optional<QUuid> id()
    {
        // A quote, the 36 characters of an id without braces, and a quote, as record() writes it.
        constexpr qsizetype quoted = 38;
        if (m_rest.size() < quoted || m_rest[0] != '"' || m_rest[quoted - 1] != '"')
            return std::nullopt;
        const QUuid uuid = QUuid::fromString(QLatin1StringView(m_rest.sliced(1, quoted - 2)));
        m_rest = m_rest.sliced(quoted);
        // The null id is refused; the reader has moved on regardless, but a failure ends the whole
        // parse.
        return uuid.isNull() ? std::nullopt : std::optional(uuid);
    }

    // Reads `item`s separated by commas up to the closing bracket.
    template <typename Item> bool list(Item item)
    {
        // The caller has consumed the opening bracket; "]" right away is the empty list.
        if (literal("]"))
            return true;
        do {
            if (!item())
                return false;
        } while (literal(","));
        // A trailing comma fails, since the item after it does not read.
        return literal("]");
    }

    bool atEnd() const { return m_rest.isEmpty(); }

private:
    QByteArrayView m_rest;
};

std::optional<NotesJournal::Change> readChange(QByteArrayView payload, const QByteArray &buffer)
{
    // The head is the first line, since the compact JSON of the notes that follows it holds no raw
    // newline.
    const qsizetype lineEnd = payload.indexOf('\n');
    if (lineEnd < 0)
        return std::nullopt;
    NotesJournal::Change change;
    HeadReader head(payload.first(lineEnd));
    std::optional<qsizetype> count;
    // The fields must come in exactly the order and spelling record() writes, with nothing after
    // the closing brace.
    const bool read = head.literal("{\"count\":") && (count = head.number()) &&
                      head.literal(",\"at\":[") && head.list([&] {
                          const std::optional<qsizetype> position = head.number();
                          if (position)
                              change.positions.append(*position);
                          return position.has_value();
                      }) &&
                      head.literal(",\"deleted\":[") && head.list([&] {
                          const std::optional<QUuid> id = head.id();
                          if (id)
                              change.deleted.append(*id);
                          return id.has_value();
                      }) &&
                      head.literal("}") && head.atEnd();
    if (!read)
        return std::nullopt;
    // Passing the whole journal's array lets the codec decode in place when it has spare capacity.
    std::optional<QList<Note>> notes = NoteListCodec::decode(payload.sliced(lineEnd + 1), buffer);
    // Each decoded note needs its position, so the two counts must agree; whether they fit the
    // list is left to apply.
    if (!notes || notes->size() != change.positions.size())
        return std::nullopt;
    change.notes = std::move(*notes);
    change.count = *count;
    return change;
}

} // namespace

NotesJournal::Change NotesJournal::changeOf(const QList<Note> &notes, const QSet<QUuid> &touched)
{
    Change change;
    change.count = notes.size();
    // With nothing touched the record carries only the count.
    if (touched.isEmpty())
        return change;
    // Ascending `i` makes the positions ascend, which apply requires; the loop stops once every
    // touched id has been found.
    for (qsizetype i = 0; i < notes.size() && change.notes.size() < touched.size(); ++i) {
        if (touched.contains(notes[i].id)) {
            change.notes.append(notes[i]);
            change.positions.append(i);
        }
    }
    // Example: notes [A, B, C] and touched {C, X} find only C, at 2, so X goes to deleted.
    if (change.notes.size() < touched.size()) {
        QSet<QUuid> gone = touched;
        for (const Note &note : std::as_const(change.notes))
            gone.remove(note.id);
        change.deleted = gone.values();
        // Sorted so that the record's bytes do not depend on the set's iteration order.
        std::sort(change.deleted.begin(), change.deleted.end());
    }
    return change;
}

bool NotesJournal::apply(QList<Note> &notes, const Change &change)
{
    if (change.positions.size() != change.notes.size())
        return false;
    // Most saves edit notes in place.
    bool inPlace = change.deleted.isEmpty() && change.count == notes.size();
    for (qsizetype i = 0; inPlace && i < change.notes.size(); ++i) {
        const qsizetype at = change.positions[i];
        inPlace = at < notes.size() && notes.at(at).id == change.notes.at(i).id;
    }
    // This path always fits, so `notes` is changed only here or at the very end.
    if (inPlace) {
        for (qsizetype i = 0; i < change.notes.size(); ++i)
            notes[change.positions[i]] = change.notes[i];
        return true;
    }

    // Deleted notes and touched ones alike leave the list; an id that was never there removes
    // nothing.
    QSet<QUuid> gone(change.deleted.cbegin(), change.deleted.cend());
    for (const Note &note : change.notes)
        gone.insert(note.id);
    QList<Note> result;
    result.reserve(std::max(change.count, notes.size()));
    for (const Note &note : std::as_const(notes)) {
        if (!gone.contains(note.id))
            result.append(note);
    }
    // In ascending order of place, each touched note goes where it stands in the new list: the
    // notes before it there are the untouched ones, whose order no change alters, and the touched
    // ones placed already.
    qsizetype previous = -1;
    for (qsizetype i = 0; i < change.notes.size(); ++i) {
        const qsizetype at = change.positions[i];
        // Positions must rise strictly and each must point into the list as it stands or just past
        // its end. With the example above, [A, B] plus C at 0 gives [C, A, B].
        if (at <= previous || at > result.size())
            return false;
        result.insert(at, change.notes[i]);
        previous = at;
    }
    // `result` is local, so returning here leaves `notes` as it was.
    if (result.size() != change.count)
        return false;
    notes = std::move(result);
    return true;
}

// A journal with no records: the format line, then a framed {"base":N}.
QByteArray NotesJournal::start(qint64 baseUs)
{
    QByteArray bytes = magic.toByteArray();
    bytes.append(framed(QByteArrayLiteral("{\"base\":") + QByteArray::number(baseUs) + '}'));
    return bytes;
}

// Kept byte for byte in the form readChange demands, e.g. {"count":3,"at":[0],"deleted":[]} and a
// newline, then the notes.
QByteArray NotesJournal::record(const Change &change)
{
    QByteArray payload = QByteArrayLiteral("{\"count\":") + QByteArray::number(change.count) +
                         QByteArrayLiteral(",\"at\":[");
    for (qsizetype i = 0; i < change.positions.size(); ++i) {
        if (i > 0)
            payload.append(',');
        payload.append(QByteArray::number(change.positions[i]));
    }
    payload.append(QByteArrayLiteral("],\"deleted\":["));
    for (qsizetype i = 0; i < change.deleted.size(); ++i) {
        if (i > 0)
            payload.append(',');
        payload.append('"' + change.deleted[i].toByteArray(QUuid::WithoutBraces).toUpper() + '"');
    }
    payload.append(QByteArrayLiteral("]}\n"));
    payload.append(NoteListCodec::encode(change.notes));
    return framed(payload);
}

// Holds a reference to `bytes`, which must outlive the reader. Any flaw in the opening line or the
// header frame leaves the base empty, and next() then gives nothing.
NotesJournal::Reader::Reader(const QByteArray &bytes)
    : m_bytes(bytes)
{
    if (!bytes.startsWith(magic))
        return;
    qsizetype at = magic.size();
    const std::optional<QByteArrayView> header = readFrame(bytes, at);
    if (!header)
        return;
    HeadReader reader(*header);
    std::optional<qsizetype> base;
    if (!reader.literal("{\"base\":") || !(base = reader.number()) || !reader.literal("}") ||
        !reader.atEnd())
        return;
    m_baseUs = *base;
    // Records start right after the header frame.
    m_headerEnd = m_end = at;
}

// On a frame that does not read, m_end stays at the end of the last good record, so end() tells
// where the whole records stop.
std::optional<NotesJournal::Change> NotesJournal::Reader::next()
{
    if (!m_baseUs)
        return std::nullopt;
    qsizetype at = m_end;
    const std::optional<QByteArrayView> payload = readFrame(m_bytes, at);
    if (!payload)
        return std::nullopt;
    std::optional<Change> change = readChange(*payload, m_bytes);
    if (change)
        m_end = at;
    return change;
}

NotesJournal::NotesJournal(QString path)
    : m_path(std::move(path))
{}

NotesJournal::~NotesJournal()
{
    close();
}

// Closing the descriptor makes the next append reopen the file and check its size against the new
// end.
void NotesJournal::adopt(qint64 baseUs, qint64 headerEnd, qint64 end, qsizetype recordCount)
{
    close();
    m_baseUs = baseUs;
    m_headerEnd = headerEnd;
    m_end = end;
    m_recordCount = recordCount;
}

std::optional<QString> NotesJournal::restart(qint64 baseUs)
{
    // Done first, so that if the replacement fails the base is empty and append refuses.
    stopAppending();
    const QByteArray bytes = start(baseUs);
    if (std::optional<QString> failure = PrivateFiles::replaceEntry(m_path, bytes))
        return failure;
    m_baseUs = baseUs;
    m_headerEnd = m_end = bytes.size();
    m_recordCount = 0;
    return std::nullopt;
}

// Needs a base from adopt or a successful restart.
std::optional<QString> NotesJournal::append(const QByteArray &record)
{
    if (!m_baseUs)
        return QCoreApplication::translate("NotesJournal",
                                           "The change journal has not been started");
    // The descriptor is opened on first use and kept until close.
    if (m_fd < 0) {
        // Only the file this journal started or read is appended to, never one made meanwhile.
        m_fd = ::open(QFile::encodeName(m_path).constData(),
                      O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat info;
        if (m_fd >= 0 &&
            (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < m_end)) {
            stopAppending();
            return QCoreApplication::translate("NotesJournal",
                                               "The change journal was changed by another program");
        }
        if (m_fd < 0)
            return systemReason(errno);
        // Bytes beyond the end, such as a torn record from a crash, are cut off before the first
        // write.
        m_tailBeyondEnd = info.st_size > m_end;
    }
    // A failed append, here or in an earlier run, may have left part of its record behind.
    if (m_tailBeyondEnd) {
        if (::ftruncate(m_fd, m_end) != 0)
            return systemReason(errno);
        m_tailBeyondEnd = false;
    }
    qsizetype written = 0;
    // pwrite at an explicit offset loops over short writes, and a write interrupted by a signal is
    // tried again.
    while (written < record.size()) {
        const ssize_t count = ::pwrite(m_fd, record.constData() + written,
                                       size_t(record.size() - written), off_t(m_end + written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write of zero bytes is reported as a full disk.
            const int error = count < 0 ? errno : ENOSPC;
            // When shortening fails too, the flag makes the next append shorten the file first.
            m_tailBeyondEnd = ::ftruncate(m_fd, m_end) != 0;
            return systemReason(error);
        }
        written += count;
    }
    // Only once the data has reached the disk does the end move past the record; otherwise it is
    // cut off again.
    if (::fdatasync(m_fd) != 0) {
        const int error = errno;
        m_tailBeyondEnd = ::ftruncate(m_fd, m_end) != 0;
        return systemReason(error);
    }
    m_end += record.size();
    ++m_recordCount;
    return std::nullopt;
}

// With no base, recordCount() and recordBytes() read 0 and append refuses.
void NotesJournal::stopAppending()
{
    close();
    m_baseUs.reset();
}

// Can be called any number of times: the descriptor is reset to -1 after closing.
void NotesJournal::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
