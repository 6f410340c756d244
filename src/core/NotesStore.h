#pragma once

#include "Note.h"
#include "NotesStorage.h"
#include "TextBinding.h"
#include "TypingRun.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// The one live owner of all notes and of the selection. Every change of the list is announced
// and, after a quiet period of 400 ms, written to both stored copies (NotesStorage); while changes
// keep coming without such a pause, they are written at the latest 2 s after the first of them, so
// a crash during a long burst of typing loses no more than its last two seconds. A change stays
// unsaved until a save has written both copies: while saves fail, they are tried again every few
// seconds and at quit, and the failure is announced once until a save succeeds. Main thread only.
class NotesStore : public QObject {
    Q_OBJECT

public:
    static constexpr int quietPeriodMs = 400;
    static constexpr int longestWaitMs = 2000;
    static constexpr int retryIntervalMs = 3000;

    // Creates the support folder and loads the stored notes.
    NotesStore(Preferences preferences, QString supportDir, QObject *parent = nullptr);

    // The single instance on the user's own preferences and support folder, made on first use.
    static NotesStore &shared();

    // Folds a pending typing run into its note first.
    const QList<Note> &notes();
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    // Views may select any note they show; the store does not check the value.
    void setSelectedID(std::optional<QUuid> id);

    const QString &backupPath() const { return m_storage.backupPath(); }

    Note addNote();
    void deleteNote(const QUuid &id);
    void setDirection(NoteDirection direction, const QUuid &id);
    std::optional<Note> note(const QUuid &id) const;
    TextBinding titleBinding(const QUuid &id);
    TextBinding textBinding(const QUuid &id);

    // What a TextBinding does. The value of a field, or the empty text when the note is gone.
    QString fieldText(const QUuid &id, NoteField field) const;
    // fieldText(id, field).size(), without reading.
    qsizetype fieldLength(const QUuid &id, NoteField field) const;
    // Stores the value, without comparing it with the old one; ignored when the note is gone.
    void setFieldText(const QUuid &id, NoteField field, const QString &value);
    // Replaces a range of the field's value; false, and nothing changed, when the range lies
    // outside it or the note is gone.
    bool replaceFieldText(const QUuid &id, NoteField field, qsizetype position, qsizetype removed,
                          QStringView inserted);

    // Saves a change still waiting for its quiet period, or for a failed save to be tried again,
    // at once, then waits until every scheduled write has finished. Runs by itself when the
    // application quits.
    void flushPendingSave();

    // Replaces the quiet period and the longest wait of the saves to come, for tests that cannot
    // wait on the real ones.
    void setSaveDelays(std::chrono::milliseconds quietPeriod,
                       std::chrono::milliseconds longestWait);

    // Why the last save failed, while saves keep failing; empty once a save has succeeded.
    const QString &saveFailure() const { return m_saveFailure; }
    // The copies the last save could not write, while saves keep failing; the other one holds
    // every change that save took. None once a save has succeeded.
    NotesStorage::StoredCopies failedCopies() const { return m_failedCopies; }
    // Whether a change has not reached both stored copies yet.
    bool hasUnsavedChanges() const;

signals:
    void noteAdded(const QUuid &id);
    void noteDeleted(const QUuid &id, qsizetype formerPosition);
    void noteEdited(const QUuid &id, NoteField field);
    // After every change of the list, whatever its kind.
    void notesChanged();
    void selectedIDChanged();
    // Saving started failing (saveFailure() says why) or succeeded again.
    void saveFailureChanged();

private:
    void foldTyping();
    // Counts the change, restarts the quiet period and emits notesChanged.
    void announceListChange();
    void rebuildIndex();

    void save();
    void saveFinished(quint64 changeNumber, const QString &failure,
                      NotesStorage::StoredCopies failedCopies);

    NotesStorage m_storage;
    QList<Note> m_notes;
    TypingRun m_typing;
    std::optional<QUuid> m_selectedID;
    QHash<QUuid, qsizetype> m_indexByID;
    QTimer m_quietPeriod;
    // Runs from the first change that no save has taken yet; the quiet period does not move it.
    QTimer m_longestWait;
    QTimer m_retry;
    // Every change of the list counts one up; the last change that reached both copies.
    quint64 m_changeNumber = 0;
    quint64 m_savedChangeNumber = 0;
    QString m_saveFailure;
    NotesStorage::StoredCopies m_failedCopies;
};
