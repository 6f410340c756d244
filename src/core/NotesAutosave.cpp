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
    m_idle.setSingleShot(true);
    m_idle.setInterval(delays.idlePeriod);
    connect(&m_idle, &QTimer::timeout, this, &NotesAutosave::compact);
    m_compactionInterval = delays.compactionInterval;
    m_sinceCompaction.start();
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
    compact();
    m_storage.waitUntilIdle();
}

bool NotesAutosave::hasUnsavedChanges() const
{
    return m_savedChangeNumber < m_changeNumber || !m_saveFailure.isEmpty();
}

void NotesAutosave::countChange()
{
    ++m_changeNumber;
    m_idle.stop();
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
    if (m_storage.journalIsLong() &&
        std::chrono::milliseconds(m_sinceCompaction.elapsed()) >= m_compactionInterval) {
        compact();
        return;
    }
    stopTimers();
    m_savedSinceCompaction = true;
    m_storage.save(m_store.notes(), std::exchange(m_touched, {}), m_changeNumber);
}

void NotesAutosave::compact()
{
    stopTimers();
    m_savedSinceCompaction = false;
    m_sinceCompaction.start();
    m_storage.compact(m_store.notes(), std::exchange(m_touched, {}), m_changeNumber);
}

void NotesAutosave::stopTimers()
{
    m_quietPeriod.stop();
    m_longestWait.stop();
    m_retry.stop();
    m_idle.stop();
}

void NotesAutosave::saveFinished(quint64 changeNumber, const QString &failure,
                                 NotesStorage::StoredCopies failedCopies)
{
    m_failedCopies = failedCopies;
    if (failure.isEmpty()) {
        m_savedChangeNumber = std::max(m_savedChangeNumber, changeNumber);
        // The copies are written whole once the changes have stopped for a while.
        if (m_savedSinceCompaction && !m_quietPeriod.isActive())
            m_idle.start();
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
