#pragma once

#include "Note.h"
#include "TextBinding.h"
#include "TypingRun.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

// The one live owner of all notes and of the selection. Every change of the list is announced,
// by kind and then as notesChanged; NotesAutosave writes the changes to the stored copies. The
// fields of a note are written through its bindings only. Main thread only.
class NotesStore : public QObject {
    Q_OBJECT

public:
    // Holds `notes` in their order, the first one selected.
    explicit NotesStore(QList<Note> notes = {}, QObject *parent = nullptr);

    // The store of the user's own notes (NotesLibrary::shared()), made on first use.
    static NotesStore &shared();

    // The notes as they read now. Reading writes characters typed meanwhile into their note, which
    // changes nothing a reader can see: they are kept apart only while typing goes on.
    const QList<Note> &notes() const;
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    // Views may select any note they show; the store does not check the value.
    void setSelectedID(std::optional<QUuid> id);

    Note addNote();
    void deleteNote(const QUuid &id);
    void setDirection(NoteDirection direction, const QUuid &id);
    std::optional<Note> note(const QUuid &id) const;
    TextBinding titleBinding(const QUuid &id);
    TextBinding textBinding(const QUuid &id);

signals:
    void noteAdded(const QUuid &id);
    void noteDeleted(const QUuid &id, qsizetype formerPosition);
    void noteEdited(const QUuid &id, NoteField field);
    // After every change of the list, whatever its kind.
    void notesChanged();
    void selectedIDChanged();

private:
    // What a TextBinding does.
    friend class TextBinding;
    // The value of a field, or the empty text when the note is gone.
    QString fieldText(const QUuid &id, NoteField field) const;
    // fieldText(id, field).size(), without reading.
    qsizetype fieldLength(const QUuid &id, NoteField field) const;
    // Stores the value, without comparing it with the old one; ignored when the note is gone.
    void setFieldText(const QUuid &id, NoteField field, const QString &value);
    // Replaces a range of the field's value; false, and nothing changed, when the range lies
    // outside it or the note is gone.
    bool replaceFieldText(const QUuid &id, NoteField field, qsizetype position, qsizetype removed,
                          QStringView inserted);

    void foldTyping() const;
    void rebuildIndex();

    // A pending typing run and the list it is folded into on reading; the two together hold the
    // notes' values, which folding leaves as they are.
    mutable QList<Note> m_notes;
    mutable TypingRun m_typing;
    std::optional<QUuid> m_selectedID;
    QHash<QUuid, qsizetype> m_indexByID;
};
