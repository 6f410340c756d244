// Feeds arbitrary bytes to the change journal's reader and replays what it accepts on a small
// list. Whatever record it reads must be written back to the same change, end where the reader
// says within the bytes, and replay only as a change that fits the list does.

#include "NotesJournal.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *condition, int line)
{
    std::fprintf(stderr, "notes_journal_reader_fuzz.cpp:%d: invariant broken: %s\n", line,
                 condition);
    std::abort();
}

#define REQUIRE(condition) ((condition) ? void() : fail(#condition, __LINE__))

QList<Note> startingList()
{
    return {
        Note{QUuid("{3F2504E0-4F89-41D3-9A0C-0305E82C3301}"), "one", "first", NoteDirection::Auto},
        Note{QUuid("{6F2504E0-4F89-41D3-9A0C-0305E82C3301}"), "two", "second", NoteDirection::Rtl}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The reader reads in place where the array has spare capacity, as a file read at start has.
    QByteArray bytes;
    bytes.reserve(qsizetype(size) + 64);
    bytes.append(reinterpret_cast<const char *>(data), qsizetype(size));
    NotesJournal::Reader reader(bytes);
    if (!reader.baseUs()) {
        REQUIRE(!reader.next());
        return 0;
    }
    REQUIRE(reader.headerEnd() <= bytes.size());
    QList<Note> notes = startingList();
    qsizetype end = reader.end();
    while (const std::optional<NotesJournal::Change> change = reader.next()) {
        REQUIRE(reader.end() > end && reader.end() <= bytes.size());
        end = reader.end();

        const QByteArray written = NotesJournal::start(0) + NotesJournal::record(*change);
        NotesJournal::Reader again(written);
        const std::optional<NotesJournal::Change> reread = again.next();
        REQUIRE(reread && again.end() == written.size());
        REQUIRE(reread->notes == change->notes && reread->positions == change->positions &&
                reread->deleted == change->deleted && reread->count == change->count);

        const QList<Note> before = notes;
        if (NotesJournal::apply(notes, *change))
            REQUIRE(notes.size() == change->count);
        else
            REQUIRE(notes == before);
    }
    return 0;
}
