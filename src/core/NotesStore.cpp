#include "NotesStore.h"

#include <QCoreApplication>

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
    m_longestWait.setSingleShot(true);
    m_longestWait.setInterval(longestWaitMs);
    connect(&m_longestWait, &QTimer::timeout, this, &NotesStore::save);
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

const QList<Note> &NotesStore::notes()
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
    m_indexByID.insert(note.id, m_notes.size() - 1);
    emit noteAdded(note.id);
    announceListChange();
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
    rebuildIndex();
    emit noteDeleted(id, position);
    announceListChange();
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
    announceListChange();
}

std::optional<Note> NotesStore::note(const QUuid &id) const
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return std::nullopt;
    Note note = m_notes.at(*found);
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
    return field == NoteField::Title ? note.title.size() : note.text.size() + m_typing.length(id);
}

void NotesStore::setFieldText(const QUuid &id, NoteField field, const QString &value)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return;
    foldTyping();
    Note &note = m_notes[*found];
    (field == NoteField::Title ? note.title : note.text) = value;
    emit noteEdited(id, field);
    announceListChange();
}

bool NotesStore::replaceFieldText(const QUuid &id, NoteField field, qsizetype position,
                                  qsizetype removed, QStringView inserted)
{
    const auto found = m_indexByID.constFind(id);
    if (found == m_indexByID.cend())
        return false;
    const bool intoText = field == NoteField::Text;
    if (!(intoText && m_typing.extend(id, position, removed, inserted))) {
        foldTyping();
        QString &value = intoText ? m_notes[*found].text : m_notes[*found].title;
        if (position < 0 || removed < 0 || position > value.size() ||
            removed > value.size() - position)
            return false;
        // A keystroke into the text starts a run that the next keystrokes extend.
        if (!(intoText && m_typing.start(id, position, removed, inserted)))
            value.replace(position, removed, inserted.data(), inserted.size());
    }
    emit noteEdited(id, field);
    announceListChange();
    return true;
}

void NotesStore::flushPendingSave()
{
    if (m_quietPeriod.isActive() || !m_saveFailure.isEmpty())
        save();
    m_storage.waitUntilIdle();
}

void NotesStore::setSaveDelays(std::chrono::milliseconds quietPeriod,
                               std::chrono::milliseconds longestWait)
{
    m_quietPeriod.setInterval(quietPeriod);
    m_longestWait.setInterval(longestWait);
}

bool NotesStore::hasUnsavedChanges() const
{
    return m_savedChangeNumber < m_changeNumber || !m_saveFailure.isEmpty();
}

void NotesStore::foldTyping()
{
    const std::optional<QUuid> id = m_typing.noteID();
    if (!id)
        return;
    const auto found = m_indexByID.constFind(*id);
    if (found == m_indexByID.cend())
        m_typing.discard();
    else
        m_typing.foldInto(m_notes[*found].text);
}

void NotesStore::announceListChange()
{
    ++m_changeNumber;
    m_quietPeriod.start();
    if (!m_longestWait.isActive())
        m_longestWait.start();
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
    m_longestWait.stop();
    m_retry.stop();
    m_storage.save(notes(), m_changeNumber);
}

void NotesStore::saveFinished(quint64 changeNumber, const QString &failure,
                              NotesStorage::StoredCopies failedCopies)
{
    m_failedCopies = failedCopies;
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
