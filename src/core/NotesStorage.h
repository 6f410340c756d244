#pragma once

#include "Note.h"
#include "NotesJournal.h"
#include "Preferences.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class BackgroundWriter;

// The two stored copies of the notes, the preference copy (Preferences::storedNotes, a file beside
// the settings) and the backup file "notes.json" in the support folder, and the change journal
// beside the backup (NotesJournal). A save appends what changed to the journal; once the journal
// has grown to a fair share of the copies, a compaction writes both copies whole, the same bytes,
// and starts the journal again on them. At start the copies are read in their load order, with the
// repairs, and the journal's whole records are replayed on top of the loaded copy when the journal
// extends it. Every write runs on a writer thread of its own, which is handed to the preferences
// for their other values too, so that writes happen one at a time, in order; each one says how it
// went.
//
// Each copy carries the time of the save that wrote it, so that at start the newer copy is loaded
// even when the other one could not be written; the journal names that time as its base. A copy
// that holds notes other than the ones loaded is kept aside once, beside the backup file, before
// anything overwrites it: notes-damaged-<preferences|backup>-<time>.json when it could not be read,
// notes-superseded-<time>.json when it was older, notes-unreadable-<preferences|backup>-<time>.json
// when the file could not be opened at start and only later could. A preference value that is not
// in the file's own form (JSON as bare text, Qt's INI form, a damaged length) is kept as it stands,
// as notes-damaged-preferences-<time>.json, also when the notes could be read from it. Journal
// bytes that are not replayed are kept the same way: notes-journal-damaged-<time>.journal from the
// first torn or damaged record on, notes-journal-unmatched-<time>.journal for a journal that
// extends copies other than the loaded one and holds changes they lack. Main thread, except where
// said.
class NotesStorage : public QObject {
    Q_OBJECT

public:
    static constexpr PreferenceKey storageKey = PreferenceKey::Notes;
    static constexpr PreferenceKey legacyTextKey = PreferenceKey::NoteText;

    // The journal is folded into the copies once it holds a twentieth of their size, and no less
    // than smallestFoldedJournal bytes: replaying a byte of it at start costs up to several times
    // what loading a byte of the copies does, so a start with the longest journal stays within a
    // quarter more than one without, and a line typed a minute into one of 10,000 notes takes
    // hours to fill it.
    static constexpr qint64 journalShareOfCopies = 20;
    static constexpr qint64 smallestFoldedJournal = 64 * 1024;
    // Or once it holds this many records, whose fixed cost at start is more than their bytes say.
    static constexpr qsizetype mostJournalRecords = 1000;

    // What a save names when it could not write it.
    enum class StoredCopy { Preferences = 0x1, Backup = 0x2, Journal = 0x4 };
    Q_DECLARE_FLAGS(StoredCopies, StoredCopy)

    // Hands its writer to `preferences`.
    NotesStorage(Preferences preferences, QString supportDir, QObject *parent = nullptr);
    // Waits for the writes still scheduled.
    ~NotesStorage() override;

    // $XDG_DATA_HOME/Velmora, or ~/.local/share/Velmora.
    static QString standardSupportDir();

    const QString &backupPath() const { return m_backupPath; }

    // Creates the support folder and reads the notes: the newer of the two copies when both hold
    // notes, else the first readable, non-empty one of the preference copy and the backup file,
    // else the legacy text as one note, else none; then the journal's records on top when it
    // extends the loaded copy. Everything is decided before the first write is scheduled: the
    // writes that bring the copies in step again (the backup refreshed from the preference copy,
    // the preference copy restored from the backup, both copies written for a migrated text) come
    // after what must be kept aside. Once, before any save.
    QList<Note> load();
    // The stored files that exist but could not be read at start, each with the reason, in words.
    // A copy among them is not overwritten until it can be read and kept aside; saves say so.
    const QStringList &loadProblems() const { return m_loadProblems; }

    // Schedules a save of the notes `touched` since the last save and returns at once: their state
    // in `notes` is appended to the journal, and when the journal has grown to a fair share of the
    // copies, `notes` are written to both copies and the journal starts again. A save before any
    // copy was written writes the copies. When the journal cannot be appended to, the save fails
    // and says so; the change waits for the next save or compaction. `changeNumber` comes back
    // with the outcome.
    void save(const QList<Note> &notes, const QSet<QUuid> &touched, quint64 changeNumber);
    // Schedules writing `notes` to both copies, after which the journal starts again empty; when
    // neither copy can be written, the change is appended to the journal instead, which then
    // counts as saved. Writes only the copies that are behind when the journal holds nothing.
    void compact(const QList<Note> &notes, const QSet<QUuid> &touched, quint64 changeNumber);

    // Blocks until every write scheduled so far has finished and reports their outcomes now.
    void waitUntilIdle();

    // Runs `pause` on the writer thread between writing the copies and starting the journal again
    // on them, for tests that stop the process there.
    void setPauseAfterCopies(std::function<void()> pause);

signals:
    // A scheduled write finished. `failure` is the system's reason when a file it was to write
    // could not be written, empty when all were; `failedCopies` are those files. Writes made by
    // loading carry change number 0.
    void saveFinished(quint64 changeNumber, const QString &failure,
                      NotesStorage::StoredCopies failedCopies);

private:
    // What is kept aside before it is overwritten.
    enum Copy { Primary, Backup, Journal };
    struct KeptAside {
        QString prefix;
        // None when the file could not be read: it is read again before anything overwrites it.
        std::optional<QByteArray> bytes;
    };
    struct Outcome {
        quint64 changeNumber;
        QString failure;
        StoredCopies failedCopies;

        // `copy` could not be written; the first failure names the reason.
        void fail(StoredCopy copy, const QString &reason)
        {
            failedCopies |= copy;
            if (failure.isEmpty())
                failure = reason;
        }
    };
    // What loading leaves for the writer thread to do first, in this order: keep aside, write the
    // copies that are behind, and start the journal or go on appending to it.
    struct StartPlan {
        std::array<std::optional<KeptAside>, 3> keepAside;
        QList<Note> notes;
        bool writePrimary = false;
        bool writeBackup = false;
        std::optional<qint64> savedAtUs;
        bool legacyTextToRemove = false;
        // The journal as read, to append to; else the base to start one on.
        struct Adopted {
            qint64 baseUs;
            qint64 headerEnd;
            qint64 end;
            qsizetype recordCount;
        };
        std::optional<Adopted> journal;
        std::optional<qint64> journalStartUs;
        qint64 lastSaveTimeUs = 0;
        qint64 copiesBytes = 0;
        StoredCopies unreadableCopies;
        QString problem;
    };

    QList<Note> replayJournal(QList<Note> notes, const QList<qint64> &loadedSavedAtUs,
                              StartPlan &plan);
    void reportOutcome(const Outcome &outcome);
    void handBack(QList<Note> &&notes);
    void reportOutcomes();

    // How a save names a stored copy.
    static StoredCopy named(Copy copy);

    // Writer thread.
    void start(StartPlan plan);
    Outcome writeCopies(const QList<Note> &notes, quint64 changeNumber, bool primary, bool backup,
                        qint64 savedAtUs);
    Outcome compactNow(const QList<Note> &notes, quint64 changeNumber);
    std::optional<QString> appendNow(const QList<Note> &notes);
    std::optional<QString> startJournal(qint64 baseUs);
    bool journalIsDue() const;
    std::optional<QString> write(Copy copy, const QByteArray &bytes, qint64 savedAtUs);
    std::optional<QString> keepAside(Copy copy);
    qint64 nextSaveTime();

    // Shared with the preferences, which may outlive this.
    std::shared_ptr<BackgroundWriter> m_writer;
    Preferences m_preferences;
    QString m_supportDir;
    QString m_backupPath;
    QStringList m_loadProblems;

    // The writer thread's alone, from the start plan on.
    std::array<std::optional<KeptAside>, 3> m_keepBeforeOverwriting;
    qint64 m_lastSaveTimeUs = 0;
    // The legacy text was migrated: it goes once a stored copy holds it.
    bool m_legacyTextToRemove = false;
    NotesJournal m_journal;
    // Why the journal cannot be appended to, while it cannot.
    QString m_journalFailure;
    // Notes touched by saves whose change no record holds yet.
    QSet<QUuid> m_unjournaled;
    // The copies that lack changes the journal holds or that failed to take the last compaction.
    StoredCopies m_copiesBehind;
    // The size of the copies as last written or read: the journal is measured against it.
    qint64 m_copiesBytes = 0;
    std::function<void()> m_pauseAfterCopies;

    QMutex m_outcomesMutex;
    QList<Outcome> m_outcomes;
    // Lists the writer is done with, for the main thread to let go of.
    QList<QList<Note>> m_handedBack;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NotesStorage::StoredCopies)
