#pragma once

#include "NotesStorage.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>

class NotesStore;

// Decides when the notes are written and what: it follows the store's changes and has the
// storage save the notes they touched. A change is saved, appended to the storage's journal, after
// a quiet period (400 ms); while changes keep coming without such a pause, at the latest 2 s after
// the first of them, so a crash during a long burst of typing loses no more than its last two
// seconds. The storage writes the copies whole when its journal has grown enough; quitting only
// saves what the journal lacks. A change stays unsaved until a save has written it: while saves
// fail, compactions are tried every few seconds, with the next change and at quit, and the failure
// is announced once until one succeeds. Main thread only.
class NotesAutosave : public QObject {
    Q_OBJECT

public:
    struct Delays {
        // Without a further change.
        std::chrono::milliseconds quietPeriod;
        // From the first change no save has taken yet; the quiet period does not move it.
        std::chrono::milliseconds longestWait;
        // After a failed save.
        std::chrono::milliseconds retryInterval;
    };
    static constexpr Delays standardDelays{std::chrono::milliseconds(400), std::chrono::seconds(2),
                                           std::chrono::seconds(3)};

    // Saves the changes of `store` made from now on. What loading wrote is the storage's own;
    // only a failure of it is taken up here, and retried with the whole list.
    NotesAutosave(NotesStore &store, NotesStorage &storage, Delays delays = standardDelays,
                  QObject *parent = nullptr);

    // The autosave of the user's own notes (NotesLibrary::shared()), made on first use.
    static NotesAutosave &shared();

    // Saves a change still waiting for its quiet period at once, or tries a failed save again,
    // then waits until every scheduled write has finished. What the journal holds already is not
    // written again. Runs by itself when the application quits.
    void flushPendingSave();

    // Why the last save failed, while saves keep failing; empty once a save has succeeded.
    const QString &saveFailure() const { return m_saveFailure; }
    // The copies the last save could not write, while saves keep failing; the other one holds
    // every change that save took. None once a save has succeeded.
    NotesStorage::StoredCopies failedCopies() const { return m_failedCopies; }
    // Whether a change has not been saved yet.
    bool hasUnsavedChanges() const;

signals:
    // Saving started failing (saveFailure() says why) or succeeded again.
    void saveFailureChanged();

private:
    void countChange();
    void touch(const QUuid &id);
    void save();
    void compact();
    void stopTimers();
    void saveFinished(quint64 changeNumber, const QString &failure,
                      NotesStorage::StoredCopies failedCopies);

    NotesStore &m_store;
    NotesStorage &m_storage;
    QTimer m_quietPeriod;
    QTimer m_longestWait;
    QTimer m_retry;
    // The notes changed since the last save was scheduled.
    QSet<QUuid> m_touched;
    // Every change of the list counts one up; the last change that was saved.
    quint64 m_changeNumber = 0;
    quint64 m_savedChangeNumber = 0;
    QString m_saveFailure;
    NotesStorage::StoredCopies m_failedCopies;
};
