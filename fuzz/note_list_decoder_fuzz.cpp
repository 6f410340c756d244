// Feeds arbitrary bytes to the note list decoder. Whatever it accepts must hold unique
// identifiers and survive encode and decode unchanged, the encoded bytes being valid UTF-8.

#include "NoteListCodec.h"

#include <QSet>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *condition, int line)
{
    std::fprintf(stderr, "note_list_decoder_fuzz.cpp:%d: invariant broken: %s\n", line, condition);
    std::abort();
}

#define REQUIRE(condition) ((condition) ? void() : fail(#condition, __LINE__))

// Qt's decoder rejects overlong forms, encoded surrogates, values past U+10FFFF and truncated
// sequences; Stateless makes a sequence cut off at the end count as an error too.
bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<QList<Note>> notes =
        NoteListCodec::decode(QByteArrayView(data, qsizetype(size)));
    if (!notes)
        return 0;

    QSet<QUuid> ids;
    for (const Note &note : *notes)
        ids.insert(note.id);
    REQUIRE(ids.size() == notes->size());

    const QByteArray encoded = NoteListCodec::encode(*notes);
    REQUIRE(isValidUtf8(encoded));
    REQUIRE(NoteListCodec::decode(encoded) == notes);
    return 0;
}
