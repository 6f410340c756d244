#include "NoteSearchIndex.h"

#include "NotesStore.h"

NoteSearchIndex::NoteSearchIndex(NotesStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&store, &NotesStore::noteAdded, this, [this](const QUuid &id) { m_stale.insert(id); });
    connect(&store, &NotesStore::noteEdited, this, [this](const QUuid &id, NoteField field) {
        if (field != NoteField::Direction)
            m_stale.insert(id);
    });
    connect(&store, &NotesStore::noteDeleted, this, [this](const QUuid &id, qsizetype position) {
        m_stale.remove(id);
        if (position < m_entries.size() && m_entries.at(position).id == id)
            m_entries.removeAt(position);
    });
}

QList<Note> NoteSearchIndex::matching(const QString &normalisedQuery)
{
    const QList<Note> &notes = m_store.notes();
    bringUpToDate(notes);
    QList<Note> found;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (entry.title.contains(normalisedQuery) || entry.text.contains(normalisedQuery))
            found.append(notes.at(i));
    }
    return found;
}

QString NoteSearchIndex::comparable(const QString &text)
{
    return text.toLower().normalized(QString::NormalizationForm_C);
}

void NoteSearchIndex::bringUpToDate(const QList<Note> &notes)
{
    if (m_stale.isEmpty() && m_entries.size() == notes.size())
        return;
    m_entries.resize(notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const Note &note = notes.at(i);
        Entry &entry = m_entries[i];
        if (entry.id != note.id || m_stale.contains(note.id))
            entry = Entry{note.id, comparable(note.title), comparable(note.text)};
    }
    m_stale.clear();
}
