#pragma once

#include "Note.h"
#include "NotesJournal.h"
#include "Preferences.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class BackgroundWriter;

// The two stored copies of the notes, the preference "notes" and the backup file "notes.json" in
// the support folder, and the change journal beside the backup (NotesJournal). A save appends what
// changed to the journal; a compaction writes both copies whole, the same bytes, and starts the
// journal again on them. At start the copies are read in their load order, with the repairs, and
// the journal's whole records are replayed on top of the loaded copy when the journal extends it.
// Every write runs on a writer thread of its own, which is handed to the preferences for their
// other values too, so that writes happen one at a time, in order; each one says how it went.
//
// Each copy carries the time of the save that wrote it, so that at start the newer copy is loaded
// even when the other one could not be written; the journal names that time as its base. A copy
// that holds notes other than the ones loaded is kept aside once, beside the backup file, before
// anything overwrites it: notes-damaged-<preferences|backup>-<time>.json when it could not be read,
// notes-superseded-<time>.json when it was older. A preference value that is not in the file's
// own form (JSON as bare text, Qt's INI form, a damaged length) is kept as it stands, as
// notes-damaged-preferences-<time>.json, also when the notes could be read from it. Journal bytes
// that are not replayed are kept the same way: notes-journal-damaged-<time>.journal from the first
// torn or damaged record on, notes-journal-unmatched-<time>.journal for a journal that extends
// copies other than the loaded one. Main thread, except where said.
class NotesStorage : public QObject {
    Q_OBJECT

public:
    static constexpr PreferenceKey storageKey = PreferenceKey::Notes;
    static constexpr PreferenceKey legacyTextKey = PreferenceKey::NoteText;

    // The two copies, as a save names those that could not be written.
    enum class StoredCopy { Preferences = 0x1, Backup = 0x2 };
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
    // else the legacy text as one note, else none. Schedules the writes that bring the copies in
    // step again (the backup refreshed from the preference copy, the preference copy restored
    // from the backup, both copies written for a migrated text). Once, before any save.
    QList<Note> load();

    // Schedules a save of the notes `touched` since the last save and returns at once: their state
    // in `notes` is appended to the journal, or, when that fails or no journal can be appended
    // to, `notes` are written to both copies. `changeNumber` comes back with the outcome.
    void save(const QList<Note> &notes, const QSet<QUuid> &touched, quint64 changeNumber);
    // Schedules writing `notes` to both copies, after which the journal starts again empty; when
    // neither copy can be written, the change is appended to the journal instead, which then
    // counts as saved. Writes nothing when the copies hold everything already.
    void compact(const QList<Note> &notes, const QSet<QUuid> &touched, quint64 changeNumber);

    // Whether the journal has grown past the size at which compacting it pays: 1 MB, or four
    // times its largest record. Any thread.
    bool journalIsLong() const { return m_journalIsLong.load(std::memory_order_relaxed); }

    // Blocks until every write scheduled so far has finished and reports their outcomes now.
    void waitUntilIdle();

signals:
    // A scheduled write finished. `failure` is the system's reason when a copy it was to write
    // could not be written, empty when all were; `failedCopies` are those copies. Writes made by
    // loading carry change number 0.
    void saveFinished(quint64 changeNumber, const QString &failure,
                      NotesStorage::StoredCopies failedCopies);

private:
    // What is kept aside before it is overwritten.
    enum Copy { Primary, Backup, Journal };
    struct KeptAside {
        QString prefix;
        QByteArray bytes;
    };
    struct Outcome {
        quint64 changeNumber;
        QString failure;
        StoredCopies failedCopies;
    };

    QList<Note> replayJournal(QList<Note> notes, const QList<qint64> &loadedSavedAtUs);
    void keepBeforeOverwriting(Copy copy, const QString &prefix, const QByteArray &bytes);
    void schedule(const QList<Note> &notes, quint64 changeNumber, bool primary, bool backup,
                  std::optional<qint64> savedAtUs);
    void scheduleJournalStart(qint64 baseUs);
    void reportOutcome(const Outcome &outcome);
    void reportOutcomes();

    // Writer thread.
    static bool wroteAny(const Outcome &outcome, bool primary, bool backup);
    Outcome writeCopies(const QList<Note> &notes, quint64 changeNumber, bool primary, bool backup,
                        qint64 savedAtUs);
    Outcome compactNow(const QList<Note> &notes, quint64 changeNumber);
    std::optional<QString> appendNow(const QList<Note> &notes);
    void startJournal(qint64 baseUs);
    void updateJournalIsLong();
    std::optional<QString> write(Copy copy, const QByteArray &bytes, qint64 savedAtUs);
    std::optional<QString> keepAside(Copy copy);
    qint64 nextSaveTime();

    // Shared with the preferences, which may outlive this.
    std::shared_ptr<BackgroundWriter> m_writer;
    Preferences m_preferences;
    QString m_supportDir;
    QString m_backupPath;
    // Set by loading, then used by the writer thread alone.
    std::array<std::optional<KeptAside>, 3> m_keepBeforeOverwriting;
    qint64 m_lastSaveTimeUs = 0;
    // The legacy text was migrated: it goes once a stored copy holds it.
    bool m_legacyTextToRemove = false;
    NotesJournal m_journal;
    // Notes touched by saves whose change no record holds yet.
    QSet<QUuid> m_unjournaled;
    // A copy failed to take the last compaction: the next one writes even without a change.
    bool m_copyBehind = false;
    qsizetype m_largestRecord = 0;
    std::atomic<bool> m_journalIsLong = false;

    QMutex m_outcomesMutex;
    QList<Outcome> m_outcomes;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NotesStorage::StoredCopies)
