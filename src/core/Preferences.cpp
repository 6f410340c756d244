#include "Preferences.h"

#include "BackgroundWriter.h"
#include "PreferencesFormat.h"
#include "PrivateFiles.h"

#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <mutex>
#include <variant>

struct Preferences::State {
    explicit State(QString path)
        : filePath(std::move(path))
    {}
    // The rewrites still queued use this state.
    ~State()
    {
        if (writer)
            writer->waitUntilIdle();
    }

    // Reads the small values from the file the first time they are needed. Called with `mutex`.
    void loadValues(const PreferencesFormat::Values *parsed);
    std::optional<QString> rewrite(const std::optional<PreferencesFormat::Values> &notes);
    void set(PreferenceKey key, std::optional<QVariant> value);

    const QString filePath;
    // Guards the fields below. Held briefly, never across disk work.
    std::mutex mutex;
    bool loaded = false;
    PreferencesFormat::Values values;
    // Values were set since the file was last written.
    bool dirty = false;
    bool writeQueued = false;
    // Runs the rewrites; guarded by `mutex`.
    std::shared_ptr<BackgroundWriter> writer;
    // Makes writers of the file take turns, also a rewrite still queued on a writer handed over.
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

// The file's values, nothing when it is missing, or the reason it cannot be read. `asWritten` as
// PreferencesFormat::parse says.
std::variant<std::monostate, PreferencesFormat::Values, QString>
readFile(const QString &path, QMap<QString, QByteArray> *asWritten = nullptr)
{
    if (!QFileInfo::exists(path))
        return std::monostate();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return PreferencesFormat::parse(file.readAll(), asWritten);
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
        auto current = readFile(filePath);
        if (auto *file = std::get_if<PreferencesFormat::Values>(&current))
            read = std::move(*file);
        parsed = &read;
    }
    for (auto it = parsed->cbegin(); it != parsed->cend(); ++it) {
        if (!belongsToTheNotes(it.key()))
            values.insert(it.key(), it.value());
    }
}

// Writes the small values with `notes` (the notes and when they were saved), or with the notes
// the file holds now.
std::optional<QString>
Preferences::State::rewrite(const std::optional<PreferencesFormat::Values> &notes)
{
    std::lock_guard fileLock(fileMutex);
    PreferencesFormat::Values content;
    if (notes) {
        content = *notes;
    } else {
        auto current = readFile(filePath);
        // An unreadable file is not replaced: the notes in it would be lost.
        if (const auto *reason = std::get_if<QString>(&current))
            return *reason;
        if (auto *file = std::get_if<PreferencesFormat::Values>(&current)) {
            for (auto it = file->cbegin(); it != file->cend(); ++it) {
                if (belongsToTheNotes(it.key()))
                    content.insert(it.key(), it.value());
            }
        }
    }
    {
        std::lock_guard lock(mutex);
        loadValues(nullptr);
        content.insert(values);
        dirty = false;
    }
    std::optional<QString> failure =
        PrivateFiles::ensureDirectory(QFileInfo(filePath).absolutePath());
    if (!failure)
        failure = PrivateFiles::writeAtomically(filePath, PreferencesFormat::serialize(content));
    if (failure) {
        std::lock_guard lock(mutex);
        dirty = true;
    }
    return failure;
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
        rewrite(std::nullopt);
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
    QMap<QString, QByteArray> asWritten;
    auto current = readFile(m_state->filePath, &asWritten);
    auto *file = std::get_if<PreferencesFormat::Values>(&current);
    if (!file)
        return {};
    StoredNotes stored;
    if (const auto written = asWritten.constFind(notesName); written != asWritten.cend())
        stored.asWritten = *written;
    const QVariant notes = file->take(notesName);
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
    const qint64 savedAt = file->value(savedAtName).toLongLong(&ok);
    if (ok)
        stored.savedAtUs = savedAt;
    // The small values come with the same read.
    std::lock_guard lock(m_state->mutex);
    m_state->loadValues(file);
    return stored;
}

std::optional<QString> Preferences::storeNotes(const QByteArray &bytes, qint64 savedAtUs)
{
    return m_state->rewrite(
        PreferencesFormat::Values{{notesName, bytes}, {savedAtName, QString::number(savedAtUs)}});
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
