/*
 * Turns the store's signals into saves: each list change counts one up and starts the timers, each
 * touched note's id is gathered, and whichever timer fires first hands the notes, the gathered ids
 * and the current change number to the storage, emptying the set. The storage's saveFinished
 * brings back that number or a failure, and a failure starts the retry timer, whose save goes
 * through compact rather than save.
 */
#include "NotesAutosave.h"

#include "NotesLibrary.h"
#include "NotesStore.h"

#include <QCoreApplication>

NotesAutosave::NotesAutosave(NotesStore &store, NotesStorage &storage, Delays delays,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_storage(storage)
{
    m_quietPeriod.setSingleShot(true);
    m_quietPeriod.setInterval(delays.quietPeriod);
    connect(&m_quietPeriod, &QTimer::timeout, this, &NotesAutosave::save);
    m_longestWait.setSingleShot(true);
    m_longestWait.setInterval(delays.longestWait);
    connect(&m_longestWait, &QTimer::timeout, this, &NotesAutosave::save);
    m_retry.setSingleShot(true);
    m_retry.setInterval(delays.retryInterval);
    connect(&m_retry, &QTimer::timeout, this, &NotesAutosave::compact);
    connect(&store, &NotesStore::noteAdded, this, &NotesAutosave::touch);
    connect(&store, &NotesStore::noteDeleted, this, &NotesAutosave::touch);
    connect(&store, &NotesStore::noteEdited, this, &NotesAutosave::touch);
    connect(&store, &NotesStore::notesChanged, this, &NotesAutosave::countChange);
    connect(&storage, &NotesStorage::saveFinished, this, &NotesAutosave::saveFinished);
    // An edit made within the quiet period must not be lost when the application quits.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &NotesAutosave::flushPendingSave);
    }
}

NotesAutosave &NotesAutosave::shared()
{
    return NotesLibrary::shared().autosave();
}

void NotesAutosave::flushPendingSave()
{
    // While a failure stands nothing is saved here; that case falls to compact below.
    if (m_saveFailure.isEmpty() && (!m_touched.isEmpty() || m_quietPeriod.isActive())) {
        save();
        m_storage.waitUntilIdle();
    }
    // A save that fails, before or just now, is tried once more the way a retry is.
    if (!m_saveFailure.isEmpty())
        compact();
    // Waits again so that a compaction started just above has finished before this returns.
    m_storage.waitUntilIdle();
}

bool NotesAutosave::hasUnsavedChanges() const
{
    // Example: changes counted to 5 and saved through 3 gives true; equal numbers still give true
    // while a failure is stored.
    return m_savedChangeNumber < m_changeNumber || !m_saveFailure.isEmpty();
}

void NotesAutosave::countChange()
{
    ++m_changeNumber;
    // The quiet period restarts with every change but the longest wait only with the first, so
    // with changes every 300 ms the quiet period never fires and the longest wait saves 2 s after
    // the first.
    m_quietPeriod.start();
    if (!m_longestWait.isActive())
        m_longestWait.start();
}

void NotesAutosave::touch(const QUuid &id)
{
    m_touched.insert(id);
}

void NotesAutosave::save()
{
    stopTimers();
    // The number passed along comes back in saveFinished, which is how a success is matched to the
    // changes it wrote.
    m_storage.save(m_store.notes(), std::exchange(m_touched, {}), m_changeNumber);
}

void NotesAutosave::compact()
{
    stopTimers();
    m_storage.compact(m_store.notes(), std::exchange(m_touched, {}), m_changeNumber);
}

void NotesAutosave::stopTimers()
{
    m_quietPeriod.stop();
    m_longestWait.stop();
    m_retry.stop();
}

void NotesAutosave::saveFinished(quint64 changeNumber, const QString &failure,
                                 NotesStorage::StoredCopies failedCopies)
{
    m_failedCopies = failedCopies;
    if (failure.isEmpty()) {
        // max keeps the saved number from going back when the result for an older change arrives
        // after a newer one.
        m_savedChangeNumber = std::max(m_savedChangeNumber, changeNumber);
        if (!std::exchange(m_saveFailure, QString()).isEmpty())
            emit saveFailureChanged();
        return;
    }
    // Tried again until a save succeeds; a change made meanwhile is saved with it.
    if (!m_quietPeriod.isActive())
        m_retry.start();
    if (std::exchange(m_saveFailure, failure).isEmpty())
        emit saveFailureChanged();
}
