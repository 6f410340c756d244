#include "NotesStorage.h"

#include "BackgroundWriter.h"
#include "NoteListCodec.h"
#include "PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <malloc.h>

#include <algorithm>
#include <chrono>

namespace {

const QString supersededPrefix = QStringLiteral("notes-superseded-");

QString damagedPrefix(const QString &source)
{
    return QStringLiteral("notes-damaged-%1-").arg(source);
}

const QString journalDamagedPrefix = QStringLiteral("notes-journal-damaged-");
const QString journalUnmatchedPrefix = QStringLiteral("notes-journal-unmatched-");

// A journal past this size is worth compacting, unless its records are large.
constexpr qint64 longJournalBytes = 1 << 20;

// Writes `bytes` into the folder as <prefix><yyyyMMdd-HHmmss><extension>, unless a file of that
// prefix already holds them.
std::optional<QString> keepOnce(const QString &folder, const QString &prefix,
                                const QString &extension, const QByteArray &bytes)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        QFile kept(dir.filePath(name));
        if (kept.size() == bytes.size() && kept.open(QIODevice::ReadOnly) &&
            kept.readAll() == bytes)
            return std::nullopt;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = prefix + stamp + extension;
    for (int n = 2; dir.exists(name); ++n)
        name = prefix + stamp + QStringLiteral("-%1").arg(n) + extension;
    return PrivateFiles::writeAtomically(dir.filePath(name), bytes);
}

} // namespace

NotesStorage::NotesStorage(Preferences preferences, QString supportDir, QObject *parent)
    : QObject(parent)
    , m_writer(std::make_shared<BackgroundWriter>())
    , m_preferences(std::move(preferences))
    , m_supportDir(std::move(supportDir))
    , m_backupPath(m_supportDir + QStringLiteral("/notes.json"))
    , m_journal(m_supportDir + QStringLiteral("/notes.journal"))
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
    // The save times of the copies that hold the loaded notes: the journal that extends them names
    // one of them.
    QList<qint64> loadedSavedAt;
    bool writes = true;
    if (primaryHoldsNotes && !(backupIsNewer && backupHoldsNotes)) {
        notes = *decodedPrimary;
        if (primary.savedAtUs)
            loadedSavedAt.append(*primary.savedAtUs);
        if (sameBytes && backupSavedAt)
            loadedSavedAt.append(*backupSavedAt);
        writes = !sameBytes;
        if (writes) {
            protect(Backup, backup, decodedBackup, notes, QStringLiteral("backup"));
            schedule(notes, 0, false, true, primary.savedAtUs);
        }
    } else if (backupHoldsNotes) {
        notes = *decodedBackup;
        if (backupSavedAt)
            loadedSavedAt.append(*backupSavedAt);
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
    notes = replayJournal(std::move(notes), loadedSavedAt);
    // Nothing is written now, but what holds other notes is kept at once.
    if (!writes && std::ranges::any_of(m_keepBeforeOverwriting,
                                       [](const auto &kept) { return kept.has_value(); }))
        schedule({}, 0, false, false, std::nullopt);
    // A journal is started on the loaded copy when none extends it, unless a write of the copies
    // starts one anyway.
    if (!writes && !m_journal.baseUs() && !loadedSavedAt.isEmpty())
        scheduleJournalStart(loadedSavedAt.first());
    // Nothing else is decoded on this thread: the parser's buffers are not kept for later.
    NoteListCodec::releaseBuffers();
    return notes;
}

// Replays the journal's whole records on the loaded notes when it extends the loaded copy, and has
// the writer append to it after them. Bytes not replayed are kept aside before anything writes.
QList<Note> NotesStorage::replayJournal(QList<Note> notes, const QList<qint64> &loadedSavedAtUs)
{
    const std::optional<QByteArray> bytes = PrivateFiles::read(m_journal.path());
    if (!bytes || bytes->isEmpty())
        return notes;
    const NotesJournal::Contents contents = NotesJournal::parse(*bytes);
    if (!contents.baseUs) {
        keepBeforeOverwriting(Journal, journalDamagedPrefix, *bytes);
        return notes;
    }
    if (!loadedSavedAtUs.contains(*contents.baseUs)) {
        // A journal without records carries nothing.
        if (bytes->size() > contents.headerEnd)
            keepBeforeOverwriting(Journal, journalUnmatchedPrefix, *bytes);
        return notes;
    }
    qsizetype end = contents.headerEnd;
    for (qsizetype i = 0; i < contents.changes.size(); ++i) {
        if (!NotesJournal::apply(notes, contents.changes[i]))
            break;
        m_largestRecord = std::max(m_largestRecord, contents.ends[i] - end);
        end = contents.ends[i];
    }
    if (end < bytes->size())
        keepBeforeOverwriting(Journal, journalDamagedPrefix, bytes->sliced(end));
    m_journal.adopt(*contents.baseUs, contents.headerEnd, end);
    updateJournalIsLong();
    return notes;
}

void NotesStorage::save(const QList<Note> &notes, const QSet<QUuid> &touched, quint64 changeNumber)
{
    m_writer->schedule([this, notes, touched, changeNumber] {
        m_unjournaled.unite(touched);
        if (m_unjournaled.isEmpty() || !appendNow(notes))
            reportOutcome({changeNumber, QString(), {}});
        else
            reportOutcome(compactNow(notes, changeNumber));
    });
}

void NotesStorage::compact(const QList<Note> &notes, const QSet<QUuid> &touched,
                           quint64 changeNumber)
{
    m_writer->schedule([this, notes, touched, changeNumber] {
        m_unjournaled.unite(touched);
        const bool inStep =
            m_journal.recordBytes() == 0 && m_unjournaled.isEmpty() && !m_copyBehind;
        if (inStep) {
            reportOutcome({changeNumber, QString(), {}});
            return;
        }
        reportOutcome(compactNow(notes, changeNumber));
        // The buffers of a compaction are the size of the whole list: they go back to the system
        // now, rather than staying resident while the app waits in the tray.
        ::malloc_trim(0);
    });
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
// note before the job has finished with it. The journal goes on from the copies written, unless it
// extends them already.
void NotesStorage::schedule(const QList<Note> &notes, quint64 changeNumber, bool primary,
                            bool backup, std::optional<qint64> savedAtUs)
{
    m_writer->schedule([this, notes, changeNumber, primary, backup, savedAtUs] {
        const qint64 savedAt = savedAtUs.value_or(primary || backup ? nextSaveTime() : 0);
        const Outcome outcome = writeCopies(notes, changeNumber, primary, backup, savedAt);
        // A journal that could not be kept aside yet is tried again by the next save.
        keepAside(Journal);
        if (wroteAny(outcome, primary, backup) && m_journal.baseUs() != savedAt)
            startJournal(savedAt);
        reportOutcome(outcome);
    });
}

void NotesStorage::scheduleJournalStart(qint64 baseUs)
{
    m_writer->schedule([this, baseUs] { startJournal(baseUs); });
}

void NotesStorage::reportOutcome(const Outcome &outcome)
{
    {
        QMutexLocker lock(&m_outcomesMutex);
        m_outcomes.append(outcome);
    }
    QMetaObject::invokeMethod(this, &NotesStorage::reportOutcomes, Qt::QueuedConnection);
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

bool NotesStorage::wroteAny(const Outcome &outcome, bool primary, bool backup)
{
    return (primary && !outcome.failedCopies.testFlag(StoredCopy::Preferences)) ||
           (backup && !outcome.failedCopies.testFlag(StoredCopy::Backup));
}

NotesStorage::Outcome NotesStorage::writeCopies(const QList<Note> &notes, quint64 changeNumber,
                                                bool primary, bool backup, qint64 savedAtUs)
{
    Outcome outcome{changeNumber, QString(), {}};
    const QByteArray bytes = primary || backup ? NoteListCodec::encode(notes) : QByteArray();
    for (const Copy copy : {Primary, Backup}) {
        const bool writes = copy == Primary ? primary : backup;
        // A copy that is not written now still has its old notes kept as soon as possible.
        const std::optional<QString> failure =
            writes ? write(copy, bytes, savedAtUs) : keepAside(copy);
        if (!failure)
            continue;
        outcome.failedCopies |= copy == Primary ? StoredCopy::Preferences : StoredCopy::Backup;
        if (outcome.failure.isEmpty())
            outcome.failure = *failure;
    }
    m_copyBehind = bool(outcome.failedCopies);
    // The legacy text goes only once a stored copy holds it.
    if (m_legacyTextToRemove && wroteAny(outcome, primary, backup)) {
        m_preferences.remove(legacyTextKey);
        m_legacyTextToRemove = false;
    }
    return outcome;
}

// Both copies written whole, the journal started again on them. When neither can be written, the
// journal, which still extends them as they were, takes the change.
NotesStorage::Outcome NotesStorage::compactNow(const QList<Note> &notes, quint64 changeNumber)
{
    const qint64 savedAt = nextSaveTime();
    const Outcome outcome = writeCopies(notes, changeNumber, true, true, savedAt);
    if (wroteAny(outcome, true, true)) {
        m_unjournaled.clear();
        startJournal(savedAt);
        return outcome;
    }
    if (!m_unjournaled.isEmpty() && !appendNow(notes))
        return {changeNumber, QString(), {}};
    return outcome;
}

std::optional<QString> NotesStorage::appendNow(const QList<Note> &notes)
{
    if (!m_journal.baseUs())
        return QStringLiteral("The change journal has not been started");
    // Bytes of the journal that were not replayed go first, and a record is never appended after
    // them.
    if (std::optional<QString> failure = keepAside(Journal))
        return failure;
    const QByteArray record = NotesJournal::record(NotesJournal::changeOf(notes, m_unjournaled));
    if (std::optional<QString> failure = m_journal.append(record))
        return failure;
    m_unjournaled.clear();
    m_largestRecord = std::max(m_largestRecord, record.size());
    updateJournalIsLong();
    return std::nullopt;
}

void NotesStorage::startJournal(qint64 baseUs)
{
    // What the old journal held and no copy does is kept first.
    if (keepAside(Journal) || m_journal.restart(baseUs))
        m_journal.stopAppending();
    m_largestRecord = 0;
    updateJournalIsLong();
}

void NotesStorage::updateJournalIsLong()
{
    const qint64 limit = std::max<qint64>(longJournalBytes, 4 * m_largestRecord);
    m_journalIsLong.store(m_journal.recordBytes() > limit, std::memory_order_relaxed);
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
        failure = keepOnce(m_supportDir, pending->prefix,
                           copy == Journal ? QStringLiteral(".journal") : QStringLiteral(".json"),
                           pending->bytes);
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
