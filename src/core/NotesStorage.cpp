#include "NotesStorage.h"

#include "BackgroundWriter.h"
#include "NoteListCodec.h"
#include "PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <chrono>

namespace {

const QString supersededPrefix = QStringLiteral("notes-superseded-");

QString damagedPrefix(const QString &source)
{
    return QStringLiteral("notes-damaged-%1-").arg(source);
}

// Writes `bytes` into the folder as <prefix><yyyyMMdd-HHmmss>.json, unless a file of that prefix
// already holds them.
std::optional<QString> keepOnce(const QString &folder, const QString &prefix,
                                const QByteArray &bytes)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        QFile kept(dir.filePath(name));
        if (kept.size() == bytes.size() && kept.open(QIODevice::ReadOnly) &&
            kept.readAll() == bytes)
            return std::nullopt;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = prefix + stamp + QStringLiteral(".json");
    for (int n = 2; dir.exists(name); ++n)
        name = prefix + stamp + QStringLiteral("-%1.json").arg(n);
    return PrivateFiles::writeAtomically(dir.filePath(name), bytes);
}

} // namespace

NotesStorage::NotesStorage(Preferences preferences, QString supportDir, QObject *parent)
    : QObject(parent)
    , m_writer(std::make_shared<BackgroundWriter>())
    , m_preferences(std::move(preferences))
    , m_supportDir(std::move(supportDir))
    , m_backupPath(m_supportDir + QStringLiteral("/notes.json"))
{
    m_preferences.setWriter(m_writer);
}

NotesStorage::~NotesStorage()
{
    m_writer->waitUntilIdle();
}

QString NotesStorage::standardSupportDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Velmora");
}

QList<Note> NotesStorage::load()
{
    // A folder that cannot be made now fails the first write, which says why.
    PrivateFiles::ensureDirectory(m_supportDir);

    const Preferences::StoredNotes primary = m_preferences.storedNotes();
    const std::optional<QByteArray> backup = PrivateFiles::read(m_backupPath);
    const std::optional<qint64> backupSavedAt =
        backup ? PrivateFiles::modificationTimeUs(m_backupPath) : std::nullopt;
    m_lastSaveTimeUs = std::max(primary.savedAtUs.value_or(0), backupSavedAt.value_or(0));

    const auto decodedPrimary =
        primary.bytes ? NoteListCodec::decode(*primary.bytes) : std::nullopt;
    const bool primaryHoldsNotes = decodedPrimary && !decodedPrimary->isEmpty();
    const bool sameBytes = primary.bytes && backup && *primary.bytes == *backup;
    // Only a copy that says when it was saved can be older than the other: without that, the
    // preference copy comes first.
    const bool backupIsNewer = !sameBytes && backup && primary.savedAtUs && backupSavedAt &&
                               *backupSavedAt > *primary.savedAtUs;

    std::optional<QList<Note>> decodedBackup;
    if (backup && !sameBytes)
        decodedBackup = NoteListCodec::decode(*backup);
    const bool backupHoldsNotes = decodedBackup && !decodedBackup->isEmpty();

    // A copy that holds other notes than the loaded ones is kept before it is overwritten.
    const auto protect = [this](Copy copy, const std::optional<QByteArray> &bytes,
                                const std::optional<QList<Note>> &decoded,
                                const QList<Note> &loaded, const QString &source) {
        if (!bytes || bytes->isEmpty())
            return;
        if (!decoded)
            keepBeforeOverwriting(copy, damagedPrefix(source), *bytes);
        else if (!decoded->isEmpty() && *decoded != loaded)
            keepBeforeOverwriting(copy, supersededPrefix, *bytes);
    };

    QList<Note> notes;
    bool writes = true;
    if (primaryHoldsNotes && !(backupIsNewer && backupHoldsNotes)) {
        notes = *decodedPrimary;
        writes = !sameBytes;
        if (writes) {
            protect(Backup, backup, decodedBackup, notes, QStringLiteral("backup"));
            schedule(notes, 0, false, true, primary.savedAtUs);
        }
    } else if (backupHoldsNotes) {
        notes = *decodedBackup;
        protect(Primary, primary.bytes, decodedPrimary, notes, QStringLiteral("preferences"));
        schedule(notes, 0, true, false, backupSavedAt);
    } else {
        protect(Primary, primary.bytes, decodedPrimary, notes, QStringLiteral("preferences"));
        protect(Backup, backup, decodedBackup, notes, QStringLiteral("backup"));
        if (const std::optional<QString> legacyText = m_preferences.string(legacyTextKey)) {
            notes = {Note::untitled(*legacyText)};
            m_legacyTextToRemove = true;
            schedule(notes, 0, true, true, std::nullopt);
        } else {
            writes = false;
        }
    }
    // A preference value not in the file's own form is kept as it stands, also when the notes
    // were read from it: writing the notes replaces it.
    if (primary.asWritten && !primary.asWritten->isEmpty())
        keepBeforeOverwriting(Primary, damagedPrefix(QStringLiteral("preferences")),
                              *primary.asWritten);
    // Nothing is written now, but the copies that hold other notes are kept at once.
    if (!writes && (m_keepBeforeOverwriting[Primary] || m_keepBeforeOverwriting[Backup]))
        schedule({}, 0, false, false, std::nullopt);
    // Nothing else is decoded on this thread: the parser's buffers are not kept for later.
    NoteListCodec::releaseBuffers();
    return notes;
}

void NotesStorage::save(const QList<Note> &notes, quint64 changeNumber)
{
    schedule(notes, changeNumber, true, true, std::nullopt);
}

void NotesStorage::waitUntilIdle()
{
    m_writer->waitUntilIdle();
    reportOutcomes();
}

void NotesStorage::keepBeforeOverwriting(Copy copy, const QString &prefix, const QByteArray &bytes)
{
    m_keepBeforeOverwriting[copy] = KeptAside{prefix, bytes};
}

// The job holds its own reference to the list; the copy happens only if the main thread edits a
// note before the job has finished with it.
void NotesStorage::schedule(const QList<Note> &notes, quint64 changeNumber, bool primary,
                            bool backup, std::optional<qint64> savedAtUs)
{
    m_writer->schedule([this, notes, changeNumber, primary, backup, savedAtUs] {
        std::optional<QString> failure;
        StoredCopies failedCopies;
        const QByteArray bytes = primary || backup ? NoteListCodec::encode(notes) : QByteArray();
        const qint64 savedAt = savedAtUs.value_or(primary || backup ? nextSaveTime() : 0);
        bool stored = false;
        for (const Copy copy : {Primary, Backup}) {
            const bool writes = copy == Primary ? primary : backup;
            // A copy that is not written now still has its old notes kept as soon as possible.
            std::optional<QString> outcome = writes ? write(copy, bytes, savedAt) : keepAside(copy);
            stored = stored || (writes && !outcome);
            if (!outcome)
                continue;
            failedCopies |= copy == Primary ? StoredCopy::Preferences : StoredCopy::Backup;
            if (!failure)
                failure = std::move(outcome);
        }
        // The legacy text goes only once a stored copy holds it.
        if (m_legacyTextToRemove && stored) {
            m_preferences.remove(legacyTextKey);
            m_legacyTextToRemove = false;
        }
        {
            QMutexLocker lock(&m_outcomesMutex);
            m_outcomes.append({changeNumber, failure.value_or(QString()), failedCopies});
        }
        QMetaObject::invokeMethod(this, &NotesStorage::reportOutcomes, Qt::QueuedConnection);
    });
}

void NotesStorage::reportOutcomes()
{
    QList<Outcome> outcomes;
    {
        QMutexLocker lock(&m_outcomesMutex);
        outcomes.swap(m_outcomes);
    }
    for (const Outcome &outcome : std::as_const(outcomes))
        emit saveFinished(outcome.changeNumber, outcome.failure, outcome.failedCopies);
}

std::optional<QString> NotesStorage::write(Copy copy, const QByteArray &bytes, qint64 savedAtUs)
{
    // A copy still holding notes that could not be kept aside is not overwritten.
    if (std::optional<QString> failure = keepAside(copy))
        return failure;
    if (copy == Primary)
        return m_preferences.storeNotes(bytes, savedAtUs);
    if (std::optional<QString> failure = PrivateFiles::ensureDirectory(m_supportDir))
        return failure;
    return PrivateFiles::writeAtomically(m_backupPath, bytes, savedAtUs);
}

std::optional<QString> NotesStorage::keepAside(Copy copy)
{
    std::optional<KeptAside> &pending = m_keepBeforeOverwriting[copy];
    if (!pending)
        return std::nullopt;
    std::optional<QString> failure = PrivateFiles::ensureDirectory(m_supportDir);
    if (!failure)
        failure = keepOnce(m_supportDir, pending->prefix, pending->bytes);
    if (!failure)
        pending.reset();
    return failure;
}

// The time of a save, later than that of every save before it even when the clock went back.
qint64 NotesStorage::nextSaveTime()
{
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    m_lastSaveTimeUs = std::max<qint64>(now.count(), m_lastSaveTimeUs + 1);
    return m_lastSaveTimeUs;
}
