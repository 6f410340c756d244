#include "NotesStore.h"

#include <QCoreApplication>

namespace {
// The most characters one keystroke brings (an input method may commit a few at once).
constexpr qsizetype typingRunStart = 64;
} // namespace

NotesStore::NotesStore(Preferences preferences, QString supportDir, QObject *parent)
    : QObject(parent)
    , m_storage(std::move(preferences), std::move(supportDir))
{
    m_notes = m_storage.load();
    rebuildIndex();
    m_selectedID = m_notes.isEmpty() ? std::nullopt : std::optional(m_notes.first().id);

    // The change pipeline starts after loading, so nothing that loading does is saved again.
    m_quietPeriod.setSingleShot(true);
    m_quietPeriod.setInterval(quietPeriodMs);
    connect(&m_quietPeriod, &QTimer::timeout, this, &NotesStore::save);
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &NotesStore::save);
    connect(&m_storage, &NotesStorage::saveFinished, this, &NotesStore::saveFinished);
    // An edit made within the quiet period must not be lost when the application quits.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &NotesStore::flushPendingSave);
    }
}

NotesStore &NotesStore::shared()
{
    // Never destroyed: the store lives until the process ends.
    static NotesStore *const store =
        new NotesStore(Preferences::standard(), NotesStorage::standardSupportDir());
    return *store;
}

const QList<Note> &NotesStore::notes() const
{
    settleTyping();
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
    const Note note = Note::untitled();
    m_notes.append(note);
    m_indexByID.insert(note.id, m_notes.size() - 1);
    emit noteAdded(note.id);
    noteListChanged();
    setSelectedID(note.id);
    return note;
}

void NotesStore::deleteNote(const QUuid &id)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return;
    const qsizetype position = *found;
    settleTyping();
    m_notes.removeAt(position);
    rebuildIndex();
    emit noteDeleted(id, position);
    noteListChanged();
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
    noteListChanged();
}

std::optional<Note> NotesStore::note(const QUuid &id) const
{
    const Note *found = find(id);
    return found ? std::optional(*found) : std::nullopt;
}

TextBinding NotesStore::titleBinding(const QUuid &id)
{
    return TextBinding(this, id, NoteField::Title);
}

TextBinding NotesStore::textBinding(const QUuid &id)
{
    return TextBinding(this, id, NoteField::Text);
}

void NotesStore::flushPendingSave()
{
    if (m_quietPeriod.isActive() || !m_saveFailure.isEmpty())
        save();
    m_storage.waitUntilIdle();
}

bool NotesStore::hasUnsavedChanges() const
{
    return m_savedChangeNumber < m_changeNumber || !m_saveFailure.isEmpty();
}

const Note *NotesStore::find(const QUuid &id) const
{
    settleTyping();
    const auto found = m_indexByID.constFind(id);
    return found == m_indexByID.cend() ? nullptr : &m_notes.at(*found);
}

void NotesStore::setText(const QUuid &id, NoteField field, const QString &value)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return;
    settleTyping();
    Note &note = m_notes[*found];
    (field == NoteField::Title ? note.title : note.text) = value;
    emit noteEdited(id, field);
    noteListChanged();
}

bool NotesStore::replaceText(const QUuid &id, NoteField field, qsizetype position,
                             qsizetype removed, QStringView inserted)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return false;
    if (field == NoteField::Text && extendTyping(id, position, removed, inserted)) {
        emit noteEdited(id, field);
        noteListChanged();
        return true;
    }
    settleTyping();
    Note &note = m_notes[*found];
    QString &value = field == NoteField::Title ? note.title : note.text;
    if (position < 0 || removed < 0 || position > value.size() || removed > value.size() - position)
        return false;
    // A keystroke into the text starts a run that the next keystrokes extend.
    if (field == NoteField::Text && removed == 0 && inserted.size() <= typingRunStart)
        m_typing = TypingRun{id, position, inserted.toString()};
    else
        value.replace(position, removed, inserted.data(), inserted.size());
    emit noteEdited(id, field);
    noteListChanged();
    return true;
}

qsizetype NotesStore::textLength(const QUuid &id, NoteField field) const
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return 0;
    const Note &note = m_notes.at(*found);
    if (field == NoteField::Title)
        return note.title.size();
    return note.text.size() + (m_typing && m_typing->id == id ? m_typing->inserted.size() : 0);
}

// Typing at the end of the run lengthens it; Backspace within it shortens it.
bool NotesStore::extendTyping(const QUuid &id, qsizetype position, qsizetype removed,
                              QStringView inserted)
{
    if (!m_typing || m_typing->id != id)
        return false;
    const qsizetype end = m_typing->position + m_typing->inserted.size();
    if (removed == 0 && position == end) {
        m_typing->inserted.append(inserted);
        return true;
    }
    if (inserted.isEmpty() && removed > 0 && position >= m_typing->position &&
        position + removed == end) {
        m_typing->inserted.chop(removed);
        return true;
    }
    return false;
}

void NotesStore::settleTyping() const
{
    if (!m_typing)
        return;
    const TypingRun run = *std::exchange(m_typing, std::nullopt);
    const auto found = m_indexByID.constFind(run.id);
    if (found != m_indexByID.cend())
        m_notes[*found].text.insert(run.position, run.inserted);
}

void NotesStore::noteListChanged()
{
    ++m_changeNumber;
    m_quietPeriod.start();
    emit notesChanged();
}

void NotesStore::rebuildIndex()
{
    m_indexByID.clear();
    m_indexByID.reserve(m_notes.size());
    for (qsizetype i = 0; i < m_notes.size(); ++i)
        m_indexByID.insert(m_notes[i].id, i);
}

void NotesStore::save()
{
    m_quietPeriod.stop();
    m_retry.stop();
    m_storage.save(notes(), m_changeNumber);
}

void NotesStore::saveFinished(quint64 changeNumber, const QString &failure)
{
    if (failure.isEmpty()) {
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
