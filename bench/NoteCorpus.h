#pragma once

#include "Note.h"

#include <QList>

// Notes for the benchmarks, the same on every run and machine.
namespace NoteCorpus {

// `count` notes whose title and text together take about `noteBytes` bytes of UTF-8. One note in
// three is written mostly in Arabic, the others mostly in Latin letters; texts have line breaks
// and the odd quote or backslash, so that writing them needs escapes.
QList<Note> make(qsizetype count, qsizetype noteBytes);

} // namespace NoteCorpus
