// Writes the files Velmora finds its notes in, holding a given number of notes of about 1 KB each:
//
//   velmora_bench_stored_notes CONFIG_DIR DATA_DIR COUNT
//
// CONFIG_DIR/notes.json (beside the preferences) and DATA_DIR/notes.json both get the stored form,
// the JSON, created 0600 as the application creates them.

#include "NoteCorpus.h"
#include "NoteListCodec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    bool countOk = false;
    const qsizetype count = argc == 4 ? QByteArray(argv[3]).toLongLong(&countOk) : 0;
    if (!countOk || count < 0) {
        std::fprintf(stderr, "usage: %s CONFIG_DIR DATA_DIR COUNT\n", argv[0]);
        return 2;
    }
    const QString configDir = QString::fromLocal8Bit(argv[1]);
    const QString dataDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(configDir) || !QDir().mkpath(dataDir)) {
        std::fprintf(stderr, "cannot create %s or %s\n", argv[1], argv[2]);
        return 1;
    }

    // Text of about 1 KB behind a short title; every note chooses its direction from its text.
    QList<Note> notes = NoteCorpus::make(count, 1'050);
    for (Note &note : notes)
        note.direction = NoteDirection::Auto;
    const QByteArray json = NoteListCodec::encode(notes);

    if (!writeFile(configDir + QStringLiteral("/notes.json"), json) ||
        !writeFile(dataDir + QStringLiteral("/notes.json"), json))
        return 1;
    return 0;
}
