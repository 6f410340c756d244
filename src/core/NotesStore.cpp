/*
 * Keeps the notes in order, with a hash from each note's id to its position, the selected id, and
 * a typing run that holds keystrokes into one note's text apart from that note. Reads and edits
 * resolve an id through the hash. Changes to the list first fold the pending run into its note.
 * Each change then emits its own signal, followed by notesChanged.
 */
#include "NotesStore.h"

#include "NotesLibrary.h"

NotesStore::NotesStore(QList<Note> notes, QObject *parent)
    : QObject(parent)
    , m_notes(std::move(notes))
{
    rebuildIndex();
    // The first note becomes the selection, or none when the list is empty.
    m_selectedID = m_notes.isEmpty() ? std::nullopt : std::optional(m_notes.first().id);
}

NotesStore &NotesStore::shared()
{
    return NotesLibrary::shared().store();
}

const QList<Note> &NotesStore::notes() const
{
    foldTyping();
    return m_notes;
}

void NotesStore::setSelectedID(std::optional<QUuid> id)
{
    if (m_selectedID == id)
        return;
    m_selectedID = id;
    emit selectedIDChanged();
}

Note NotesStore::addNote()
{
    foldTyping();
    const Note note = Note::untitled();
    m_notes.append(note);
    // Appending leaves earlier positions where they are, so one insert keeps the index valid
    // without a rebuild.
    m_indexByID.insert(note.id, m_notes.size() - 1);
    emit noteAdded(note.id);
    emit notesChanged();
    setSelectedID(note.id);
    return note;
}

void NotesStore::deleteNote(const QUuid &id)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return;
    const qsizetype position = *found;
    foldTyping();
    m_notes.removeAt(position);
    // Removal shifts every later note down by one, so the whole index is rebuilt.
    rebuildIndex();
    emit noteDeleted(id, position);
    emit notesChanged();
    // Deleting the selected note moves the selection to the first remaining note, or to none.
    if (m_selectedID == id)
        setSelectedID(m_notes.isEmpty() ? std::nullopt : std::optional(m_notes.first().id));
}

void NotesStore::setDirection(NoteDirection direction, const QUuid &id)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return;
    m_notes[*found].direction = direction;
    emit noteEdited(id, NoteField::Direction);
    emit notesChanged();
}

std::optional<Note> NotesStore::note(const QUuid &id) const
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return std::nullopt;
    Note note = m_notes.at(*found);
    // Returns a copy with the pending keystrokes applied, without folding, so this const read
    // leaves the run going.
    note.text = m_typing.applied(id, std::move(note.text));
    return note;
}

TextBinding NotesStore::titleBinding(const QUuid &id)
{
    return TextBinding(this, id, NoteField::Title);
}

TextBinding NotesStore::textBinding(const QUuid &id)
{
    return TextBinding(this, id, NoteField::Text);
}

QString NotesStore::fieldText(const QUuid &id, NoteField field) const
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return {};
    const Note &note = m_notes.at(*found);
    return field == NoteField::Title ? note.title : m_typing.applied(id, note.text);
}

qsizetype NotesStore::fieldLength(const QUuid &id, NoteField field) const
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return 0;
    const Note &note = m_notes.at(*found);
    // The stored text's size plus the run's length gives the length without building the combined
    // string.
    return field == NoteField::Title ? note.title.size() : note.text.size() + m_typing.length(id);
}

void NotesStore::setFieldText(const QUuid &id, NoteField field, const QString &value)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return;
    // Folding first keeps a pending run from landing later on top of the new value.
    foldTyping();
    Note &note = m_notes[*found];
    (field == NoteField::Title ? note.title : note.text) = value;
    emit noteEdited(id, field);
    emit notesChanged();
}

bool NotesStore::replaceFieldText(const QUuid &id, NoteField field, qsizetype position,
                                  qsizetype removed, QStringView inserted)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return false;
    const bool intoText = field == NoteField::Text;
    // When the run accepts the edit, nothing else is written. Otherwise the run is folded, the
    // range is checked against the stored value, and a new run is tried. Title edits always take
    // the direct replace.
    if (!(intoText && m_typing.extend(id, position, removed, inserted))) {
        foldTyping();
        QString &value = intoText ? m_notes[*found].text : m_notes[*found].title;
        // With a value of size 5, position 3 and removed 3 fail, because 3 > 5 - 3.
        if (position < 0 || removed < 0 || position > value.size() ||
            removed > value.size() - position)
            return false;
        // A keystroke into the text starts a run that the next keystrokes extend.
        if (!(intoText && m_typing.start(id, position, removed, inserted)))
            value.replace(position, removed, inserted.data(), inserted.size());
    }
    emit noteEdited(id, field);
    emit notesChanged();
    return true;
}

void NotesStore::foldTyping() const
{
    const std::optional<QUuid> id = m_typing.noteID();
    if (!id)
        return;
    const auto found = m_indexByID.constFind(*id);
    // A run whose note is gone is dropped.
    if (found == m_indexByID.cend())
        m_typing.discard();
    else
        m_typing.foldInto(m_notes[*found].text);
}

void NotesStore::rebuildIndex()
{
    m_indexByID.clear();
    m_indexByID.reserve(m_notes.size());
    for (qsizetype i = 0; i < m_notes.size(); ++i)
        m_indexByID.insert(m_notes[i].id, i);
}
