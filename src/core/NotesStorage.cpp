#include "NotesStorage.h"

#include "BackgroundWriter.h"
#include "NoteListCodec.h"
#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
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

QString unreadablePrefix(const QString &source)
{
    return QStringLiteral("notes-unreadable-%1-").arg(source);
}

const QString journalDamagedPrefix = QStringLiteral("notes-journal-damaged-");
const QString journalUnmatchedPrefix = QStringLiteral("notes-journal-unmatched-");
const QString journalUnreadablePrefix = QStringLiteral("notes-journal-unreadable-");

QString journalFailure(const QString &reason)
{
    return QStringLiteral("notes.journal: %1").arg(reason);
}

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
    StartPlan plan;
    // A copy that exists but could not be read is said, and not overwritten before it can be read
    // and kept: saves say so until then.
    const auto cannotRead = [this, &plan](Copy copy, const QString &problem, bool unreadable) {
        if (problem.isEmpty())
            return;
        m_loadProblems.append(problem);
        if (!unreadable)
            return;
        plan.keepAside[copy] =
            KeptAside{unreadablePrefix(copy == Primary ? QStringLiteral("preferences")
                                                       : QStringLiteral("backup")),
                      std::nullopt};
        plan.unreadableCopies |= named(copy);
        if (plan.problem.isEmpty())
            plan.problem = problem;
    };

    const Preferences::StoredNotes primary = m_preferences.storedNotes();
    cannotRead(Primary, primary.problem, primary.unreadable);
    const PrivateFiles::Contents backupFile = PrivateFiles::read(m_backupPath);
    const std::optional<QByteArray> &backup = backupFile.bytes;
    cannotRead(Backup, backupFile.problem, backupFile.unreadable);
    const std::optional<qint64> backupSavedAt =
        backup ? PrivateFiles::modificationTimeUs(m_backupPath) : std::nullopt;
    plan.lastSaveTimeUs = std::max(primary.savedAtUs.value_or(0), backupSavedAt.value_or(0));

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
    const auto protect = [&plan](Copy copy, const std::optional<QByteArray> &bytes,
                                 const std::optional<QList<Note>> &decoded,
                                 const QList<Note> &loaded, const QString &source) {
        if (!bytes || bytes->isEmpty())
            return;
        if (!decoded)
            plan.keepAside[copy] = KeptAside{damagedPrefix(source), *bytes};
        else if (!decoded->isEmpty() && *decoded != loaded)
            plan.keepAside[copy] = KeptAside{supersededPrefix, *bytes};
    };

    QList<Note> notes;
    // The save times of the copies that hold the loaded notes: the journal that extends them names
    // one of them.
    QList<qint64> loadedSavedAt;
    if (primaryHoldsNotes && !(backupIsNewer && backupHoldsNotes)) {
        notes = *decodedPrimary;
        plan.copiesBytes = primary.bytes->size();
        if (primary.savedAtUs)
            loadedSavedAt.append(*primary.savedAtUs);
        if (sameBytes && backupSavedAt)
            loadedSavedAt.append(*backupSavedAt);
        if (!sameBytes) {
            protect(Backup, backup, decodedBackup, notes, QStringLiteral("backup"));
            plan.writeBackup = true;
            plan.savedAtUs = primary.savedAtUs;
        }
    } else if (backupHoldsNotes) {
        notes = *decodedBackup;
        plan.copiesBytes = backup->size();
        if (backupSavedAt)
            loadedSavedAt.append(*backupSavedAt);
        protect(Primary, primary.bytes, decodedPrimary, notes, QStringLiteral("preferences"));
        plan.writePrimary = true;
        plan.savedAtUs = backupSavedAt;
    } else {
        protect(Primary, primary.bytes, decodedPrimary, notes, QStringLiteral("preferences"));
        protect(Backup, backup, decodedBackup, notes, QStringLiteral("backup"));
        if (const std::optional<QString> legacyText = m_preferences.string(legacyTextKey)) {
            notes = {Note::untitled(*legacyText)};
            plan.legacyTextToRemove = true;
            plan.writePrimary = plan.writeBackup = true;
        }
    }
    // A preference value not in the file's own form is kept as it stands, also when the notes
    // were read from it: writing the notes replaces it.
    if (primary.asWritten && !primary.asWritten->isEmpty())
        plan.keepAside[Primary] =
            KeptAside{damagedPrefix(QStringLiteral("preferences")), *primary.asWritten};
    notes = replayJournal(std::move(notes), loadedSavedAt, plan);
    // A journal is started on the loaded copy when none extends it, unless a write of the copies
    // starts one anyway.
    if (!plan.writePrimary && !plan.writeBackup && !plan.journal && !loadedSavedAt.isEmpty())
        plan.journalStartUs = loadedSavedAt.first();
    if (plan.writePrimary || plan.writeBackup)
        plan.notes = notes;
    m_writer->schedule([this, plan = std::move(plan)]() mutable { start(std::move(plan)); });
    // Nothing else is decoded on this thread: the parser's buffers are not kept for later.
    NoteListCodec::releaseBuffers();
    return notes;
}

// Replays the journal's whole records on the loaded notes, one at a time, when it extends the
// loaded copy, and plans to append after them. Bytes not replayed are planned to be kept aside.
QList<Note> NotesStorage::replayJournal(QList<Note> notes, const QList<qint64> &loadedSavedAtUs,
                                        StartPlan &plan)
{
    // A link there is never followed: the journal is written where it stands, and the file a link
    // names is someone else's.
    const PrivateFiles::Contents file =
        PrivateFiles::read(m_journal.path(), PrivateFiles::Links::Refuse);
    if (!file.problem.isEmpty()) {
        m_loadProblems.append(file.problem);
        if (file.unreadable)
            plan.keepAside[Journal] = KeptAside{journalUnreadablePrefix, std::nullopt};
        return notes;
    }
    if (!file.bytes || file.bytes->isEmpty())
        return notes;
    const QByteArray &bytes = *file.bytes;
    NotesJournal::Reader reader(bytes);
    if (!reader.baseUs()) {
        plan.keepAside[Journal] = KeptAside{journalDamagedPrefix, bytes};
        return notes;
    }
    if (!loadedSavedAtUs.contains(*reader.baseUs())) {
        // A journal whose changes the loaded copy holds already, as after a compaction stopped
        // between writing the copies and starting the journal again, carries nothing: it is
        // started again without being kept.
        QList<Note> replayed = notes;
        bool applies = true;
        while (const std::optional<NotesJournal::Change> change = reader.next()) {
            if (!(applies = NotesJournal::apply(replayed, *change)))
                break;
        }
        if (!applies || reader.end() < bytes.size() || replayed != notes)
            plan.keepAside[Journal] = KeptAside{journalUnmatchedPrefix, bytes};
        return notes;
    }
    qsizetype end = reader.headerEnd();
    qsizetype records = 0;
    while (const std::optional<NotesJournal::Change> change = reader.next()) {
        if (!NotesJournal::apply(notes, *change))
            break;
        end = reader.end();
        ++records;
    }
    if (end < bytes.size())
        plan.keepAside[Journal] = KeptAside{journalDamagedPrefix, bytes.sliced(end)};
    plan.journal = StartPlan::Adopted{*reader.baseUs(), reader.headerEnd(), end, records};
    return notes;
}

void NotesStorage::save(const QList<Note> &notes, const QSet<QUuid> &touched, quint64 changeNumber)
{
    m_writer->schedule([this, notes = notes, touched, changeNumber]() mutable {
        const auto handBackList = qScopeGuard([this, &notes] { handBack(std::move(notes)); });
        m_unjournaled.unite(touched);
        if (m_unjournaled.isEmpty()) {
            reportOutcome({changeNumber, QString(), {}});
            return;
        }
        // Before the first copy is written there is no journal to append to.
        if (!m_journal.baseUs() && m_journalFailure.isEmpty()) {
            reportOutcome(compactNow(notes, changeNumber));
            ::malloc_trim(0);
            return;
        }
        if (const std::optional<QString> failure = appendNow(notes)) {
            reportOutcome({changeNumber, *failure, StoredCopy::Journal});
            return;
        }
        // The change is saved; a copy that cannot take the compaction now is tried again with the
        // next save, while the journal holds its changes.
        reportOutcome({changeNumber, QString(), {}});
        if (journalIsDue()) {
            compactNow(notes, changeNumber);
            ::malloc_trim(0);
        }
    });
}

void NotesStorage::compact(const QList<Note> &notes, const QSet<QUuid> &touched,
                           quint64 changeNumber)
{
    m_writer->schedule([this, notes = notes, touched, changeNumber]() mutable {
        const auto handBackList = qScopeGuard([this, &notes] { handBack(std::move(notes)); });
        m_unjournaled.unite(touched);
        // With every change in the copies, only a copy that is behind is written, and a copy that
        // is behind because it could not be read stays so, without rewriting the other one, until
        // it can be read and kept aside.
        if (m_journal.baseUs() && m_journal.recordCount() == 0 && m_unjournaled.isEmpty()) {
            Outcome blocked{changeNumber, QString(), {}};
            bool anyFree = false;
            for (const Copy copy : {Primary, Backup}) {
                if (!m_copiesBehind.testFlag(named(copy)))
                    continue;
                const std::optional<QString> failure = keepAside(copy);
                anyFree = anyFree || !failure;
                if (failure)
                    blocked.fail(named(copy), *failure);
            }
            if (!anyFree) {
                reportOutcome(blocked);
                return;
            }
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

void NotesStorage::setPauseAfterCopies(std::function<void()> pause)
{
    m_writer->schedule([this, pause = std::move(pause)] { m_pauseAfterCopies = pause; });
}

void NotesStorage::reportOutcome(const Outcome &outcome)
{
    {
        QMutexLocker lock(&m_outcomesMutex);
        m_outcomes.append(outcome);
    }
    QMetaObject::invokeMethod(this, &NotesStorage::reportOutcomes, Qt::QueuedConnection);
}

// Qt tells whether a list or a text is shared by a relaxed read of its count, which orders
// nothing: had the writer let go of the last copy besides the main thread's, the main thread could
// change in place what the writer had just read. So the writer hands every list back, and the main
// thread lets go of it after taking the lock the writer let go of.
void NotesStorage::handBack(QList<Note> &&notes)
{
    {
        QMutexLocker lock(&m_outcomesMutex);
        m_handedBack.append(std::move(notes));
    }
    QMetaObject::invokeMethod(this, &NotesStorage::reportOutcomes, Qt::QueuedConnection);
}

void NotesStorage::reportOutcomes()
{
    QList<Outcome> outcomes;
    QList<QList<Note>> handedBack;
    {
        QMutexLocker lock(&m_outcomesMutex);
        outcomes.swap(m_outcomes);
        handedBack.swap(m_handedBack);
    }
    handedBack.clear();
    for (const Outcome &outcome : std::as_const(outcomes))
        emit saveFinished(outcome.changeNumber, outcome.failure, outcome.failedCopies);
}

// Carries out what loading decided. The journal's bytes are kept before anything can replace them;
// a journal that could not be kept is never started again.
void NotesStorage::start(StartPlan plan)
{
    m_lastSaveTimeUs = plan.lastSaveTimeUs;
    m_copiesBytes = plan.copiesBytes;
    m_legacyTextToRemove = plan.legacyTextToRemove;
    m_keepBeforeOverwriting = std::move(plan.keepAside);
    m_copiesBehind = plan.unreadableCopies;
    keepAside(Journal);
    if (plan.journal) {
        m_journal.adopt(plan.journal->baseUs, plan.journal->headerEnd, plan.journal->end,
                        plan.journal->recordCount);
    }
    Outcome outcome{0, QString(), {}};
    std::optional<qint64> journalStart = plan.journalStartUs;
    if (plan.writePrimary || plan.writeBackup) {
        const qint64 savedAt = plan.savedAtUs.value_or(nextSaveTime());
        outcome = writeCopies(plan.notes, 0, plan.writePrimary, plan.writeBackup, savedAt);
        const bool wrote =
            (plan.writePrimary && !outcome.failedCopies.testFlag(StoredCopy::Preferences)) ||
            (plan.writeBackup && !outcome.failedCopies.testFlag(StoredCopy::Backup));
        if (wrote && m_journal.baseUs() != savedAt)
            journalStart = savedAt;
    } else {
        // What holds other notes is kept at once, though nothing overwrites it yet.
        for (const Copy copy : {Primary, Backup}) {
            if (const std::optional<QString> failure = keepAside(copy))
                outcome.fail(named(copy), *failure);
        }
    }
    if (journalStart) {
        if (const std::optional<QString> failure = startJournal(*journalStart))
            outcome.fail(StoredCopy::Journal, *failure);
    }
    if (plan.writePrimary || plan.writeBackup || outcome.failedCopies)
        reportOutcome(outcome);
    handBack(std::move(plan.notes));
}

NotesStorage::StoredCopy NotesStorage::named(Copy copy)
{
    return copy == Primary ? StoredCopy::Preferences : StoredCopy::Backup;
}

NotesStorage::Outcome NotesStorage::writeCopies(const QList<Note> &notes, quint64 changeNumber,
                                                bool primary, bool backup, qint64 savedAtUs)
{
    Outcome outcome{changeNumber, QString(), {}};
    const QByteArray bytes = primary || backup ? NoteListCodec::encode(notes) : QByteArray();
    bool wrote = false;
    for (const Copy copy : {Primary, Backup}) {
        const bool writes = copy == Primary ? primary : backup;
        const StoredCopy name = named(copy);
        // A copy that is not written now still has its old notes kept as soon as possible.
        const std::optional<QString> failure =
            writes ? write(copy, bytes, savedAtUs) : keepAside(copy);
        if (!failure) {
            if (writes) {
                m_copiesBehind &= ~StoredCopies(name);
                wrote = true;
            }
            continue;
        }
        outcome.fail(name, *failure);
        if (writes)
            m_copiesBehind |= name;
    }
    if (wrote)
        m_copiesBytes = bytes.size();
    // The legacy text goes only once a stored copy holds it.
    if (m_legacyTextToRemove && wrote) {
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
    Outcome outcome = writeCopies(notes, changeNumber, true, true, savedAt);
    const bool wroteAny = !outcome.failedCopies.testFlag(StoredCopy::Preferences) ||
                          !outcome.failedCopies.testFlag(StoredCopy::Backup);
    if (wroteAny) {
        m_unjournaled.clear();
        if (m_pauseAfterCopies)
            m_pauseAfterCopies();
        // The copies hold every change, but the journal that should take the next ones cannot.
        if (const std::optional<QString> failure = startJournal(savedAt))
            outcome.fail(StoredCopy::Journal, *failure);
        return outcome;
    }
    // Neither copy can be written: a change the journal holds is saved all the same.
    if (m_unjournaled.isEmpty() || !appendNow(notes))
        return {changeNumber, QString(), {}};
    return outcome;
}

std::optional<QString> NotesStorage::appendNow(const QList<Note> &notes)
{
    if (!m_journal.baseUs()) {
        return m_journalFailure.isEmpty()
                   ? journalFailure(QCoreApplication::translate(
                         "NotesStorage", "the change journal has not been started"))
                   : m_journalFailure;
    }
    // Bytes of the journal that were not replayed go first, and a record is never appended after
    // them.
    if (std::optional<QString> failure = keepAside(Journal))
        return journalFailure(*failure);
    const QByteArray record = NotesJournal::record(NotesJournal::changeOf(notes, m_unjournaled));
    if (std::optional<QString> failure = m_journal.append(record)) {
        const QString said = journalFailure(*failure);
        if (!m_journal.baseUs())
            m_journalFailure = said;
        return said;
    }
    m_unjournaled.clear();
    return std::nullopt;
}

std::optional<QString> NotesStorage::startJournal(qint64 baseUs)
{
    // What the old journal held and no copy does is kept first.
    std::optional<QString> failure = keepAside(Journal);
    if (!failure)
        failure = m_journal.restart(baseUs);
    if (failure) {
        m_journal.stopAppending();
        m_journalFailure = journalFailure(*failure);
        return m_journalFailure;
    }
    m_journalFailure.clear();
    return std::nullopt;
}

bool NotesStorage::journalIsDue() const
{
    return m_journal.recordBytes() >=
               std::max(smallestFoldedJournal, m_copiesBytes / journalShareOfCopies) ||
           m_journal.recordCount() >= mostJournalRecords;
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
    // A file that could not be read at start is read again: once it can be, it is kept.
    if (!pending->bytes) {
        PrivateFiles::Contents again;
        if (copy == Primary) {
            Preferences::StoredNotes stored = m_preferences.storedNotes();
            again = {std::move(stored.bytes), stored.problem, stored.unreadable};
        } else {
            again = PrivateFiles::read(copy == Backup ? m_backupPath : m_journal.path(),
                                       copy == Journal ? PrivateFiles::Links::Refuse
                                                       : PrivateFiles::Links::Follow);
        }
        if (again.unreadable)
            return again.problem;
        pending->bytes = again.bytes.value_or(QByteArray());
    }
    if (pending->bytes->isEmpty()) {
        pending.reset();
        return std::nullopt;
    }
    std::optional<QString> failure = PrivateFiles::ensureDirectory(m_supportDir);
    if (!failure)
        failure = keepOnce(m_supportDir, pending->prefix,
                           copy == Journal ? QStringLiteral(".journal") : QStringLiteral(".json"),
                           *pending->bytes);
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
