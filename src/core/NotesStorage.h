#pragma once

#include "Note.h"
#include "Preferences.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <array>
#include <memory>
#include <optional>

class BackgroundWriter;

// The two stored copies of the notes: the preference "notes" and the backup file "notes.json" in
// the support folder, the same bytes when both come from one save. It reads them at start in
// their load order, with the repairs; writes them on a writer thread of its own, which it hands to
// the preferences for their other values too, so that every write runs one at a time, in order;
// and says how each write went. Each copy carries the time of the save that wrote it, so that at
// start the newer copy is loaded even when the other one could not be written. A copy that holds
// notes other than the ones loaded is kept aside once, beside the backup file, before anything
// overwrites it: notes-damaged-<preferences|backup>-<time>.json when it could not be read,
// notes-superseded-<time>.json when it was older. A preference value that is not in the file's
// own form (JSON as bare text, Qt's INI form, a damaged length) is kept as it stands, as
// notes-damaged-preferences-<time>.json, also when the notes could be read from it. Main thread,
// except where said.
class NotesStorage : public QObject {
    Q_OBJECT

public:
    static constexpr PreferenceKey storageKey = PreferenceKey::Notes;
    static constexpr PreferenceKey legacyTextKey = PreferenceKey::NoteText;

    // The two copies, as a save names those it could not write.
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

    // Schedules writing `notes` to both copies and returns at once. `changeNumber` comes back with
    // the outcome.
    void save(const QList<Note> &notes, quint64 changeNumber);

    // Blocks until every write scheduled so far has finished and reports their outcomes now.
    void waitUntilIdle();

signals:
    // A scheduled write finished. `failure` is the system's reason when a copy it was to write
    // could not be written, empty when all were; `failedCopies` are those copies. Writes made by
    // loading carry change number 0.
    void saveFinished(quint64 changeNumber, const QString &failure,
                      NotesStorage::StoredCopies failedCopies);

private:
    enum Copy { Primary, Backup };
    struct KeptAside {
        QString prefix;
        QByteArray bytes;
    };
    struct Outcome {
        quint64 changeNumber;
        QString failure;
        StoredCopies failedCopies;
    };

    void keepBeforeOverwriting(Copy copy, const QString &prefix, const QByteArray &bytes);
    void schedule(const QList<Note> &notes, quint64 changeNumber, bool primary, bool backup,
                  std::optional<qint64> savedAtUs);
    void reportOutcomes();

    // Writer thread.
    std::optional<QString> write(Copy copy, const QByteArray &bytes, qint64 savedAtUs);
    std::optional<QString> keepAside(Copy copy);
    qint64 nextSaveTime();

    // Shared with the preferences, which may outlive this.
    std::shared_ptr<BackgroundWriter> m_writer;
    Preferences m_preferences;
    QString m_supportDir;
    QString m_backupPath;
    // Set by loading, then used by the writer thread alone.
    std::array<std::optional<KeptAside>, 2> m_keepBeforeOverwriting;
    qint64 m_lastSaveTimeUs = 0;
    // The legacy text was migrated: it goes once a stored copy holds it.
    bool m_legacyTextToRemove = false;

    QMutex m_outcomesMutex;
    QList<Outcome> m_outcomes;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NotesStorage::StoredCopies)
