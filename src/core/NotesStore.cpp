#include "NotesStore.h"

#include "NoteListCodec.h"
#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// The most characters one keystroke brings (an input method may commit a few at once).
constexpr qsizetype typingRunStart = 64;
} // namespace

NotesStore::NotesStore(Preferences preferences, QString supportDir, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_supportDir(std::move(supportDir))
    , m_backupPath(m_supportDir + QStringLiteral("/notes.json"))
{
    ensureAppSupportDir();
    load();

    // The change pipeline starts after loading, so nothing that loading does is saved again.
    m_quietPeriod.setSingleShot(true);
    m_quietPeriod.setInterval(quietPeriodMs);
    connect(&m_quietPeriod, &QTimer::timeout, this, [this] {
        if (!m_isLoading)
            save(notes());
    });
    // An edit made within the quiet period must not be lost when the application quits.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &NotesStore::flushPendingSave);
    }
}

NotesStore &NotesStore::shared()
{
    // Never destroyed: the store lives until the process ends.
    static NotesStore *const store = new NotesStore(Preferences::standard(), standardSupportDir());
    return *store;
}

QString NotesStore::standardSupportDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Velmora");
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
    if (m_quietPeriod.isActive()) {
        m_quietPeriod.stop();
        save(notes());
    }
    m_writer.waitUntilIdle();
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

void NotesStore::ensureAppSupportDir()
{
    PrivateFiles::ensureDirectory(m_supportDir);
}

void NotesStore::load()
{
    m_isLoading = true;
    const auto finish = [this](const QList<Note> &notes) {
        // Nothing else is decoded on this thread: the parser's buffers are not kept for later.
        NoteListCodec::releaseBuffers();
        m_notes = notes;
        rebuildIndex();
        m_selectedID = notes.isEmpty() ? std::nullopt : std::optional(notes.first().id);
        m_isLoading = false;
    };

    if (const std::optional<QByteArray> primary = m_preferences.data(storageKey)) {
        const auto decoded = NoteListCodec::decode(*primary);
        if (decoded && !decoded->isEmpty()) {
            saveToFile(*decoded, *primary);
            finish(*decoded);
            return;
        }
        if (!decoded && !primary->isEmpty())
            keepDamagedCopy(QStringLiteral("preferences"), *primary);
    }

    QFile backup(m_backupPath);
    if (backup.open(QIODevice::ReadOnly)) {
        // Spare capacity lets the decoder read the bytes in place.
        QByteArray bytes;
        bytes.reserve(backup.size() + 64);
        bytes.resize(backup.size());
        bytes.resize(std::max<qint64>(backup.read(bytes.data(), bytes.size()), 0));
        const auto decoded = NoteListCodec::decode(bytes);
        if (decoded && !decoded->isEmpty()) {
            m_preferences.setData(storageKey, NoteListCodec::encode(*decoded));
            finish(*decoded);
            return;
        }
        if (!decoded && !bytes.isEmpty())
            keepDamagedCopy(QStringLiteral("backup"), bytes);
    }

    const std::optional<QString> legacyText = m_preferences.string(legacyTextKey);
    if (!legacyText) {
        finish({});
        return;
    }
    const QList<Note> migrated{Note::untitled(*legacyText)};
    save(migrated, true);
    finish(migrated);
}

void NotesStore::save(const QList<Note> &notes, bool removeLegacyTextOnceStored)
{
    // The job holds its own reference to the list; the copy happens only if the main thread edits
    // a note before the job has finished with it.
    m_writer.schedule([notes, preferences = m_preferences, path = m_backupPath,
                       removeLegacyTextOnceStored]() mutable {
        const QByteArray bytes = NoteListCodec::encode(notes);
        bool stored = preferences.setData(storageKey, bytes);
        stored = PrivateFiles::writeAtomically(path, bytes) || stored;
        // The legacy text goes only once a stored copy holds it.
        if (removeLegacyTextOnceStored && stored)
            preferences.remove(legacyTextKey);
    });
}

// At start, when the backup already holds the bytes of the primary copy, there is nothing to
// refresh: the write, and the encoding and disk sync it costs while the application starts, are
// skipped.
void NotesStore::saveToFile(const QList<Note> &notes, const QByteArray &unlessFileHolds)
{
    m_writer.schedule([notes, unlessFileHolds, path = m_backupPath] {
        QFile current(path);
        if (current.size() == unlessFileHolds.size() && current.open(QIODevice::ReadOnly) &&
            current.readAll() == unlessFileHolds)
            return;
        PrivateFiles::writeAtomically(path, NoteListCodec::encode(notes));
    });
}

// Bytes that held notes but could not be read are kept once, beside the backup file, before
// anything can overwrite them: notes-damaged-<source>-<yyyyMMdd-HHmmss>.json.
void NotesStore::keepDamagedCopy(const QString &source, const QByteArray &bytes) const
{
    const QString prefix = QStringLiteral("notes-damaged-%1-").arg(source);
    const QDir dir(m_supportDir);
    for (const QString &name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        QFile kept(dir.filePath(name));
        if (kept.size() == bytes.size() && kept.open(QIODevice::ReadOnly) &&
            kept.readAll() == bytes)
            return;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = prefix + stamp + QStringLiteral(".json");
    for (int n = 2; dir.exists(name); ++n)
        name = prefix + stamp + QStringLiteral("-%1.json").arg(n);
    PrivateFiles::writeAtomically(dir.filePath(name), bytes);
}
