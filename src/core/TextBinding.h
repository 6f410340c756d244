#pragma once

#include "Note.h"

#include <QPointer>

class NotesStore;

// A read and write pair bound to one field (title or text) of one note. It does not keep the
// store alive: once the store or the note is gone, reads give the empty text and writes do nothing.
class TextBinding {
public:
    TextBinding(NotesStore *store, QUuid id, NoteField field);

    QString read() const;
    // read().size(), without reading.
    qsizetype length() const;
    // Stores the value without comparing it with the old one: every write is a change.
    void write(const QString &value) const;
    // Replaces `removed` characters at `position` with `inserted`, the same change as writing the
    // whole edited value but without copying it. False, and nothing changed, when the range lies
    // outside the current value or the note is gone.
    bool replace(qsizetype position, qsizetype removed, QStringView inserted) const;

private:
    QPointer<NotesStore> m_store;
    QUuid m_id;
    NoteField m_field;
};
