#pragma once

#include "Note.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The change journal, notes.journal beside the backup file: what the saves since the stored copies
// were last written whole changed, so that a save writes about as much as the edit and not the
// whole list.
//
// The file starts with a line that names the format, then a header record naming its base: the
// save time of the stored copies it extends (their modification time). Each later record is one
// save: for every note touched since the record before it, its whole new state and its place in the
// list, or its deletion, and how many notes the list then held. A record is framed by its length
// and a CRC-32C of its bytes, so a record torn by a crash in mid-append or damaged later is known
// and nothing after it is read. The payload is a line of JSON (count, places, deletions) and the
// touched notes in the stored form of the list.
//
// The static functions read and write the format; an object is the file as one thread appends to
// it (the writer thread of NotesStorage).
class NotesJournal {
public:
    // What one save changed.
    struct Change {
        // The touched notes that are in the list, in list order, each with its position there.
        QList<Note> notes;
        QList<qsizetype> positions;
        // Touched notes no longer in the list.
        QList<QUuid> deleted;
        // How many notes the list held.
        qsizetype count = 0;
    };

    // What `touched` changed in `notes`, as a record holds it.
    static Change changeOf(const QList<Note> &notes, const QSet<QUuid> &touched);
    // Brings `notes` to the state after `change`; false, and `notes` unchanged, when the change
    // does not fit the list (a note deleted that was never there counts as fitting).
    static bool apply(QList<Note> &notes, const Change &change);

    // The bytes of a journal of base `baseUs` without records.
    static QByteArray start(qint64 baseUs);
    // The bytes of one record, framed.
    static QByteArray record(const Change &change);

    // Reads the records of a journal one at a time, so that replaying one holds a single decoded
    // record beside the list. It reads up to the first record that is torn or damaged, in place
    // when the array has 64 spare bytes of capacity, as PrivateFiles::read leaves.
    class Reader {
    public:
        explicit Reader(const QByteArray &bytes);

        // None when the bytes do not begin as a journal does.
        std::optional<qint64> baseUs() const { return m_baseUs; }
        // Where the records begin.
        qsizetype headerEnd() const { return m_headerEnd; }
        // The next whole record, or none at the end and at the first torn or damaged one.
        std::optional<Change> next();
        // Where the last record that next() gave ends; headerEnd() before the first.
        qsizetype end() const { return m_end; }

    private:
        const QByteArray &m_bytes;
        std::optional<qint64> m_baseUs;
        qsizetype m_headerEnd = 0;
        qsizetype m_end = 0;
    };

    explicit NotesJournal(QString path);
    ~NotesJournal();

    NotesJournal(const NotesJournal &) = delete;
    NotesJournal &operator=(const NotesJournal &) = delete;

    const QString &path() const { return m_path; }
    // The base of the file records may be appended to; none until it is known, and after the file
    // could not be started again.
    std::optional<qint64> baseUs() const { return m_baseUs; }
    // How many records may have been appended since the file was started or read.
    qsizetype recordCount() const { return m_baseUs ? m_recordCount : 0; }
    // The bytes of the whole records that may be appended to, the header excluded.
    qint64 recordBytes() const { return m_baseUs ? m_end - m_headerEnd : 0; }

    // Appends to the file as it was read at start: `end` bytes of which the first `headerEnd` are
    // the header, the rest `recordCount` whole records.
    void adopt(qint64 baseUs, qint64 headerEnd, qint64 end, qsizetype recordCount);
    // Replaces the file, atomically, with a journal of base `baseUs` without records; a link at its
    // path is replaced, never followed. On failure nothing may be appended until a later start
    // succeeds.
    std::optional<QString> restart(qint64 baseUs);
    // Appends nothing more until the file is started again.
    void stopAppending();
    // Appends the record and has it reach the disk. On failure the file ends after the last whole
    // record again, as far as the system lets it, and the reason is returned.
    std::optional<QString> append(const QByteArray &record);

private:
    void close();

    QString m_path;
    int m_fd = -1;
    std::optional<qint64> m_baseUs;
    qint64 m_headerEnd = 0;
    qint64 m_end = 0;
    qsizetype m_recordCount = 0;
    // The file may hold bytes after the last whole record.
    bool m_tailBeyondEnd = false;
};
