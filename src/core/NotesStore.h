#pragma once

#include "Note.h"
#include "NotesStorage.h"
#include "TextBinding.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <optional>

// The one live owner of all notes and of the selection. Every change of the list is announced
// and, after a quiet period of 400 ms, written to both stored copies (NotesStorage). A change stays
// unsaved until a save has written both copies: while saves fail, they are tried again every few
// seconds and at quit, and the failure is announced once until a save succeeds. Main thread only.
class NotesStore : public QObject {
    Q_OBJECT

public:
    static constexpr int quietPeriodMs = 400;
    static constexpr int retryIntervalMs = 3000;

    // Creates the support folder and loads the stored notes.
    NotesStore(Preferences preferences, QString supportDir, QObject *parent = nullptr);

    // The single instance on the user's own preferences and support folder, made on first use.
    static NotesStore &shared();

    const QList<Note> &notes() const;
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

    // Saves a change still waiting for its quiet period, or for a failed save to be tried again,
    // at once, then waits until every scheduled write has finished. Runs by itself when the
    // application quits.
    void flushPendingSave();

    // Why the last save failed, while saves keep failing; empty once a save has succeeded.
    const QString &saveFailure() const { return m_saveFailure; }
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
    friend class TextBinding;

    const Note *find(const QUuid &id) const;
    void setText(const QUuid &id, NoteField field, const QString &value);
    bool replaceText(const QUuid &id, NoteField field, qsizetype position, qsizetype removed,
                     QStringView inserted);
    qsizetype textLength(const QUuid &id, NoteField field) const;
    bool extendTyping(const QUuid &id, qsizetype position, qsizetype removed, QStringView inserted);
    void settleTyping() const;
    void noteListChanged();
    void rebuildIndex();

    void save();
    void saveFinished(quint64 changeNumber, const QString &failure);

    // Characters typed one after another into a note's text, not yet written into it: inserting
    // each keystroke into a long text would move all that follows it every time. Anything that
    // reads the notes writes the run in first, so no reader ever sees the difference.
    struct TypingRun {
        QUuid id;
        qsizetype position = 0;
        QString inserted;
    };

    NotesStorage m_storage;
    // Mutable for the typing run, which readers write in first.
    mutable QList<Note> m_notes;
    mutable std::optional<TypingRun> m_typing;
    std::optional<QUuid> m_selectedID;
    QHash<QUuid, qsizetype> m_indexByID;
    QTimer m_quietPeriod;
    QTimer m_retry;
    // Every change of the list counts one up; the last change that reached both copies.
    quint64 m_changeNumber = 0;
    quint64 m_savedChangeNumber = 0;
    QString m_saveFailure;
};
