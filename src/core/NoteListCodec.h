#pragma once

#include "Note.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The stored form of a note list: one compact UTF-8 JSON array of objects whose keys are written
// in the order id, title, text, direction, identifiers in upper case. Both stored copies hold it.
namespace NoteListCodec {

// Always succeeds: unpaired UTF-16 surrogates, which UTF-8 cannot carry, are written as U+FFFD.
QByteArray encode(const QList<Note> &notes);

// All or nothing: a document that is not an array of valid note objects gives no list. A note
// whose identifier was already seen gets a fresh one, so the list's identifiers are unique.
std::optional<QList<Note>> decode(QByteArrayView bytes);
// The same; reads in place, without a copy, when the array has 64 spare bytes of capacity.
std::optional<QList<Note>> decode(const QByteArray &bytes);
// The same for bytes that lie inside `buffer`, read in place when the buffer has 64 spare bytes of
// capacity: a document followed by others in one file.
std::optional<QList<Note>> decode(QByteArrayView bytes, const QByteArray &buffer);

// Frees the parser that decoding keeps on the calling thread for its next document.
void releaseBuffers();

} // namespace NoteListCodec
