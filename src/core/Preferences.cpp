#include "Preferences.h"

#include "BackgroundWriter.h"
#include "PreferencesFormat.h"
#include "PrivateFiles.h"

#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <mutex>

struct Preferences::State {
    explicit State(QString path)
        : filePath(std::move(path))
        , folder(QFileInfo(filePath).absolutePath())
        , notesPath(folder + QStringLiteral("/notes.json"))
    {}
    // The rewrites still queued use this state.
    ~State()
    {
        if (writer)
            writer->waitUntilIdle();
    }

    // Reads the small values from the file the first time they are needed. Called with `mutex`.
    void loadValues(const PreferencesFormat::Values *parsed);
    // Take `fileMutex`.
    std::optional<QString> rewrite();
    std::optional<QString> storeNotes(const QByteArray &bytes, qint64 savedAtUs);
    // Called with `fileMutex`.
    bool moveNotes(const PreferencesFormat::Values &file,
                   const QMap<QString, QByteArray> &asWritten);
    std::optional<QString> writeValues(PreferencesFormat::Values content,
                                       const QMap<QString, QByteArray> &written,
                                       const PreferencesFormat::Values *parsed);
    void set(PreferenceKey key, std::optional<QVariant> value);

    const QString filePath;
    const QString folder;
    const QString notesPath;
    // Guards the fields below. Held briefly, never across disk work.
    std::mutex mutex;
    bool loaded = false;
    PreferencesFormat::Values values;
    // Values were set since the file was last written.
    bool dirty = false;
    bool writeQueued = false;
    // Runs the rewrites; guarded by `mutex`.
    std::shared_ptr<BackgroundWriter> writer;
    // Makes writers and readers of the two files take turns, also a rewrite still queued on a
    // writer handed over.
    std::mutex fileMutex;
};

namespace {

const QString notesName = QStringLiteral("notes");
const QString savedAtName = QStringLiteral("notesSavedAt");

// Kept with the notes they describe, never among the small values.
bool belongsToTheNotes(const QString &name)
{
    return name == notesName || name == savedAtName;
}

std::shared_ptr<Preferences::State> stateFor(const QString &path)
{
    static std::mutex registryMutex;
    static QHash<QString, std::weak_ptr<Preferences::State>> registry;
    std::lock_guard lock(registryMutex);
    std::weak_ptr<Preferences::State> &entry = registry[path];
    std::shared_ptr<Preferences::State> state = entry.lock();
    if (!state) {
        state = std::make_shared<Preferences::State>(path);
        entry = state;
    }
    return state;
}

struct FileContent {
    PreferencesFormat::Values values;
    // As PreferencesFormat::parse gives them.
    QMap<QString, QByteArray> asWritten;
    QMap<QString, QByteArray> written;
};

// What reading the preferences file found: its values, or why it could not be read. A file that
// may hold notes and could not be read is `unreadable`; something else in its place (a FIFO, a
// folder) is reported but holds nothing to keep.
struct ReadValues {
    std::optional<FileContent> content;
    QString problem;
    bool unreadable = false;
};

ReadValues readValues(const QString &path)
{
    PrivateFiles::Contents read = PrivateFiles::read(path);
    if (!read.bytes)
        return {std::nullopt, read.problem, read.unreadable};
    FileContent content;
    content.values = PreferencesFormat::parse(*read.bytes, &content.asWritten, &content.written);
    return {std::move(content), QString(), false};
}

bool holdsNotes(const PreferencesFormat::Values &file)
{
    return file.contains(notesName) || file.contains(savedAtName);
}

} // namespace

QString preferenceKeyName(PreferenceKey key)
{
    switch (key) {
    case PreferenceKey::Notes:
        return notesName;
    case PreferenceKey::NotesSavedAt:
        return savedAtName;
    case PreferenceKey::NoteText:
        return QStringLiteral("noteText");
    case PreferenceKey::WindowWidth:
        return QStringLiteral("windowWidth");
    case PreferenceKey::WindowHeight:
        return QStringLiteral("windowHeight");
    case PreferenceKey::DefaultWindowSize:
        return QStringLiteral("defaultWindowSize");
    case PreferenceKey::AppTheme:
        return QStringLiteral("appTheme");
    case PreferenceKey::UpdateFeedURL:
        return QStringLiteral("updateFeedURL");
    case PreferenceKey::LastUpdateCheck:
        return QStringLiteral("lastUpdateCheck");
    case PreferenceKey::ShortcutToggle:
        return QStringLiteral("shortcutShowOrHideNotes");
    case PreferenceKey::ShortcutNewNote:
        return QStringLiteral("shortcutNewNote");
    case PreferenceKey::ShortcutQuickSwitcher:
        return QStringLiteral("shortcutQuickSwitcher");
    case PreferenceKey::ShortcutScan:
        return QStringLiteral("shortcutScanText");
    case PreferenceKey::SelectedNote:
        return QStringLiteral("selectedNote");
    }
    Q_UNREACHABLE();
}

void Preferences::State::loadValues(const PreferencesFormat::Values *parsed)
{
    if (loaded)
        return;
    loaded = true;
    PreferencesFormat::Values read;
    if (!parsed) {
        ReadValues current = readValues(filePath);
        if (current.content)
            read = std::move(current.content->values);
        parsed = &read;
    }
    for (auto it = parsed->cbegin(); it != parsed->cend(); ++it) {
        if (!belongsToTheNotes(it.key()))
            values.insert(it.key(), it.value());
    }
}

// Writes the small values. Notes an earlier version kept in the file leave it: into the notes file
// first when there is none yet and they are a byte array in the file's own form with their save
// time; at once when the notes file is there, since it is written before they are removed and so
// is never older. Others stay as the file holds them, for the storage to keep aside before it
// writes the notes.
std::optional<QString> Preferences::State::rewrite()
{
    std::lock_guard fileLock(fileMutex);
    const ReadValues current = readValues(filePath);
    // An unreadable file is not replaced: the notes in it would be lost. Something that is not a
    // file at all holds none, and the file takes its place.
    if (current.unreadable)
        return current.problem;
    const FileContent *file = current.content ? &*current.content : nullptr;
    PreferencesFormat::Values notes;
    QMap<QString, QByteArray> written;
    if (file && holdsNotes(file->values) && !PrivateFiles::modificationTimeUs(notesPath) &&
        !moveNotes(file->values, file->asWritten)) {
        for (const QString &name : {notesName, savedAtName}) {
            if (const auto value = file->values.constFind(name); value != file->values.cend())
                notes.insert(name, *value);
            if (const auto form = file->written.constFind(name); form != file->written.cend())
                written.insert(name, *form);
        }
    }
    return writeValues(std::move(notes), written, file ? &file->values : nullptr);
}

// Writes the notes of `file` into the notes file, when they can go there as they are.
bool Preferences::State::moveNotes(const PreferencesFormat::Values &file,
                                   const QMap<QString, QByteArray> &asWritten)
{
    const QVariant notes = file.value(notesName);
    bool ok = false;
    const qint64 savedAt = file.value(savedAtName).toLongLong(&ok);
    if (!ok || notes.typeId() != QMetaType::QByteArray || asWritten.contains(notesName))
        return false;
    return !PrivateFiles::writeAtomically(notesPath, notes.toByteArray(), savedAt);
}

// Writes the small values after `content`, the keys of the notes the file keeps (`written` as
// PreferencesFormat::serialize takes it). `parsed`: the file's values, when they were just read.
std::optional<QString> Preferences::State::writeValues(PreferencesFormat::Values content,
                                                       const QMap<QString, QByteArray> &written,
                                                       const PreferencesFormat::Values *parsed)
{
    {
        std::lock_guard lock(mutex);
        loadValues(parsed);
        content.insert(values);
        dirty = false;
    }
    std::optional<QString> failure = PrivateFiles::ensureDirectory(folder);
    if (!failure)
        failure =
            PrivateFiles::writeAtomically(filePath, PreferencesFormat::serialize(content, written));
    if (failure) {
        std::lock_guard lock(mutex);
        dirty = true;
    }
    return failure;
}

std::optional<QString> Preferences::State::storeNotes(const QByteArray &bytes, qint64 savedAtUs)
{
    std::lock_guard fileLock(fileMutex);
    std::optional<QString> failure = PrivateFiles::ensureDirectory(folder);
    if (!failure)
        failure = PrivateFiles::writeAtomically(notesPath, bytes, savedAtUs);
    if (failure)
        return failure;
    // What an earlier version kept of the notes in the preferences file is older now. Should it
    // stay for want of room, it goes with the next write: the notes file comes first.
    const ReadValues current = readValues(filePath);
    if (current.content && holdsNotes(current.content->values))
        writeValues({}, {}, &current.content->values);
    return std::nullopt;
}

void Preferences::State::set(PreferenceKey key, std::optional<QVariant> value)
{
    std::lock_guard lock(mutex);
    loadValues(nullptr);
    if (value)
        values.insert(preferenceKeyName(key), *value);
    else
        values.remove(preferenceKeyName(key));
    dirty = true;
    if (std::exchange(writeQueued, true))
        return;
    if (!writer)
        writer = std::make_shared<BackgroundWriter>();
    writer->schedule([this] {
        {
            std::lock_guard lock(mutex);
            writeQueued = false;
            if (!dirty)
                return;
        }
        rewrite();
    });
}

Preferences::Preferences(const QString &filePath)
    : m_state(stateFor(filePath))
{}

Preferences Preferences::standard()
{
    return Preferences(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/Velmora/Velmora.conf"));
}

std::optional<QString> Preferences::string(PreferenceKey key) const
{
    std::lock_guard lock(m_state->mutex);
    m_state->loadValues(nullptr);
    const QVariant value = m_state->values.value(preferenceKeyName(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

double Preferences::number(PreferenceKey key) const
{
    std::lock_guard lock(m_state->mutex);
    m_state->loadValues(nullptr);
    // The file keeps numbers as text, so a stored number reads back as a string.
    bool ok = false;
    const double value = m_state->values.value(preferenceKeyName(key)).toDouble(&ok);
    return ok ? value : 0;
}

void Preferences::setString(PreferenceKey key, const QString &value)
{
    m_state->set(key, QVariant(value));
}

void Preferences::setNumber(PreferenceKey key, double value)
{
    m_state->set(key, QVariant(value));
}

void Preferences::remove(PreferenceKey key)
{
    m_state->set(key, std::nullopt);
}

Preferences::StoredNotes Preferences::storedNotes() const
{
    std::lock_guard fileLock(m_state->fileMutex);
    PrivateFiles::Contents notesFile = PrivateFiles::read(m_state->notesPath);
    StoredNotes stored;
    if (notesFile.bytes) {
        stored.bytes = std::move(notesFile.bytes);
        stored.savedAtUs = PrivateFiles::modificationTimeUs(m_state->notesPath);
        return stored;
    }
    if (!notesFile.problem.isEmpty()) {
        stored.unreadable = notesFile.unreadable;
        stored.problem = notesFile.problem;
        return stored;
    }

    // No notes file yet: the notes as an earlier version kept them among the small values.
    ReadValues current = readValues(m_state->filePath);
    if (!current.content) {
        stored.unreadable = current.unreadable;
        stored.problem = current.problem;
        return stored;
    }
    FileContent *file = &*current.content;
    if (const auto written = file->asWritten.constFind(notesName);
        written != file->asWritten.cend())
        stored.asWritten = *written;
    const QVariant notes = file->values.take(notesName);
    if (notes.typeId() == QMetaType::QByteArray) {
        stored.bytes = notes.toByteArray();
    } else if (notes.typeId() == QMetaType::QString) {
        // Text where the notes' bytes belong, written by hand perhaps: its bytes are read as the
        // notes, and kept as they stand.
        if (!stored.asWritten)
            stored.asWritten = notes.toString().toUtf8();
        stored.bytes = stored.asWritten;
    }
    bool ok = false;
    const qint64 savedAt = file->values.value(savedAtName).toLongLong(&ok);
    if (ok)
        stored.savedAtUs = savedAt;
    // The small values come with the same read.
    std::lock_guard lock(m_state->mutex);
    m_state->loadValues(&file->values);
    return stored;
}

std::optional<QString> Preferences::storeNotes(const QByteArray &bytes, qint64 savedAtUs)
{
    return m_state->storeNotes(bytes, savedAtUs);
}

void Preferences::setWriter(std::shared_ptr<BackgroundWriter> writer)
{
    std::shared_ptr<BackgroundWriter> previous;
    {
        std::lock_guard lock(m_state->mutex);
        previous = std::exchange(m_state->writer, std::move(writer));
    }
    // A rewrite still queued there runs before the previous writer goes.
    if (previous)
        previous->waitUntilIdle();
}

const QString &Preferences::filePath() const
{
    return m_state->filePath;
}
