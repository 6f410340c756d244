// The main-thread costs of the notes that must not grow with the list: an edit through a binding
// and the autosave handing the list to the writer. What a save writes after one character typed,
// and the writer's processor time for it, and what an hour of typing writes. Then loading at start,
// against decoding the same bytes alone, and with the longest journal to replay; and quitting.

#include "BackgroundWriter.h"
#include "BenchmarkMain.h"
#include "NoteCorpus.h"
#include "NoteListCodec.h"
#include "NotesJournal.h"
#include "NotesLibrary.h"
#include "NotesStorage.h"
#include "Preferences.h"
#include "SteadyMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <latch>
#include <map>
#include <memory>
#include <utility>

namespace {

// Every file the benchmarks make lives here, never in the user's own folders.
QString scratchPath(QStringView name)
{
    static const QTemporaryDir root;
    static int serial = 0;
    return root.path() + QStringLiteral("/%1-%2").arg(name).arg(++serial);
}

// Made once per size: `count` notes of about `noteBytes` bytes each.
const QList<Note> &corpus(qsizetype count, qsizetype noteBytes)
{
    static std::map<std::pair<qsizetype, qsizetype>, QList<Note>> made;
    QList<Note> &notes = made[{count, noteBytes}];
    if (notes.isEmpty())
        notes = NoteCorpus::make(count, noteBytes);
    return notes;
}

// Notes opened, as at start, from preferences that hold `notes` in the stored form.
std::unique_ptr<NotesLibrary> loadedNotes(const QList<Note> &notes)
{
    const QString dir = scratchPath(u"store");
    Preferences preferences(dir + QStringLiteral("/Velmora.conf"));
    preferences.storeNotes(NoteListCodec::encode(notes), 1);
    auto library = std::make_unique<NotesLibrary>(preferences, dir + QStringLiteral("/data"));
    // Let the backup written after loading finish, so that the writer holds no list any more.
    library->autosave().flushPendingSave();
    return library;
}

// Short notes, loaded once for all the edit benchmarks; main empties this before the application
// object goes.
std::map<qsizetype, std::unique_ptr<NotesLibrary>> &editedNotes()
{
    static std::map<qsizetype, std::unique_ptr<NotesLibrary>> libraries;
    return libraries;
}

NotesStore &storeOf(qsizetype count)
{
    std::unique_ptr<NotesLibrary> &library = editedNotes()[count];
    if (!library)
        library = loadedNotes(corpus(count, 100));
    return library->store();
}

// An edit as the editor makes it: the binding is fetched and written for every keystroke. No event
// loop runs here, so the quiet period never ends and no save happens inside the loop.
void BM_EditThroughBinding(benchmark::State &state,
                           TextBinding (NotesStore::*binding)(const QUuid &))
{
    NotesStore &store = storeOf(state.range(0));
    const QUuid id = store.notes().last().id;
    const QString old = (store.*binding)(id).read();
    const QString typed[2] = {old + u'x', old};
    qsizetype keystroke = 0;
    for (auto _ : state)
        (store.*binding)(id).write(typed[keystroke++ & 1]);
    state.counters["notes"] = double(store.notes().size());
}

// What the autosave does on the main thread when the quiet period ends: it hands the list (a shared
// reference to it) with the change number and what to write into a job for the writer. Here the
// jobs only drop them. The
// writer is kept busy meanwhile, as it is while the previous save of a large list still runs, so
// that its thread stays out of the measured time.
void BM_HandListToWriter(benchmark::State &state)
{
    const QList<Note> &notes = corpus(state.range(0), 1'000);
    BackgroundWriter writer;
    std::latch handedOver(1);
    writer.schedule([&handedOver] { handedOver.wait(); });
    for (auto _ : state)
        writer.schedule([notes, touched = QSet<QUuid>(), changeNumber = quint64(1)] {});
    handedOver.count_down();
    writer.waitUntilIdle();
    state.counters["notes"] = double(notes.size());
}

// Preferences in a folder of their own that hold `bytes` as the stored notes, saved at time 1.
Preferences storedPreferences(const QByteArray &bytes, QStringView name)
{
    Preferences preferences(scratchPath(name) + QStringLiteral("/Velmora.conf"));
    preferences.storeNotes(bytes, 1);
    return preferences;
}

// Notes stored as `bytes` and opened as at start, the storage and the store alone (no autosave),
// with what loading wrote (the backup, the journal started) finished.
struct OpenedStorage {
    OpenedStorage(const QByteArray &bytes, QStringView name)
        : preferences(storedPreferences(bytes, name))
        , storage(preferences, QFileInfo(preferences.filePath()).path() + QStringLiteral("/data"))
        , store(storage.load())
    {
        storage.waitUntilIdle();
    }

    Preferences preferences;
    NotesStorage storage;
    NotesStore store;
};

// What the process has written so far: the bytes handed to write calls, and the bytes that
// reached the disk.
struct WrittenBytes {
    qint64 handed = 0;
    qint64 disk = 0;

    // Adds what was written since `before`.
    void addSince(const WrittenBytes &before, const WrittenBytes &now)
    {
        handed += now.handed - before.handed;
        disk += now.disk - before.disk;
    }
};

WrittenBytes writtenSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    WrittenBytes written;
    if (!io.open(QIODevice::ReadOnly))
        return written;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar: "))
            written.handed = line.mid(7).toLongLong();
        else if (line.startsWith("write_bytes: "))
            written.disk = line.mid(13).toLongLong();
    }
    return written;
}

double processSeconds()
{
    timespec now;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One character typed into one of `count` notes of about `noteBytes` bytes, then saved: appended
// to the journal, or, with `compaction`, both copies written whole. The time is the processor time
// of the whole process while the save runs, which is the writer thread's: the main thread only
// waits for it.
void BM_SaveOneCharacter(benchmark::State &state, bool compaction)
{
    OpenedStorage opened(NoteListCodec::encode(corpus(state.range(0), state.range(1))), u"save");
    NotesStorage &storage = opened.storage;
    NotesStore &store = opened.store;
    const QUuid id = store.notes()[store.notes().size() / 2].id;
    const TextBinding text = store.textBinding(id);
    quint64 changeNumber = 0;
    WrittenBytes written;
    for (auto _ : state) {
        text.replace(0, 0, u"x");
        const QList<Note> &typed = store.notes();
        const WrittenBytes before = writtenSoFar();
        const double started = processSeconds();
        if (compaction)
            storage.compact(typed, {id}, ++changeNumber);
        else
            storage.save(typed, {id}, ++changeNumber);
        storage.waitUntilIdle();
        state.SetIterationTime(processSeconds() - started);
        written.addSince(before, writtenSoFar());
    }
    const Note edited = *store.note(id);
    const double iterations = double(state.iterations());
    state.counters["notes"] = double(store.notes().size());
    state.counters["note_KB"] = double(NoteListCodec::encode({edited}).size()) / 1024;
    state.counters["written_KB"] = double(written.handed) / iterations / 1024;
    state.counters["disk_KB"] = double(written.disk) / iterations / 1024;
    // What this wrote reaches the disk now, not while the next benchmark runs.
    ::sync();
}

// 10,000 notes of about 1 KB in the stored form, some 10 MB, also kept as the preferences keep
// them: in notes.json beside the preferences file.
struct StoredCorpus {
    QByteArray bytes;
    QString preferencesPath;
    QString notesPath() const
    {
        return QFileInfo(preferencesPath).path() + QStringLiteral("/notes.json");
    }
};

const StoredCorpus &storedCorpus()
{
    static const StoredCorpus made = [] {
        StoredCorpus stored{NoteListCodec::encode(corpus(10'000, 1'000)),
                            scratchPath(u"stored") + QStringLiteral("/Velmora.conf")};
        Preferences(stored.preferencesPath).storeNotes(stored.bytes, 1);
        return stored;
    }();
    return made;
}

// At start the preferences have never been read, so each run reads a copy of their folder under a
// name the process has not seen, the files' times (the notes' save time) kept. The copy was just
// written: the disk cache holds it, and what is measured is reading it from memory and parsing it,
// not the disk. Returns the copy's preferences file; removeCopy takes the folder away.
QString freshPreferencesCopy()
{
    const QDir stored = QFileInfo(storedCorpus().preferencesPath).dir();
    const QString folder = scratchPath(u"config");
    QDir().mkpath(folder);
    for (const QString &name : stored.entryList(QDir::Files)) {
        const QString copy = folder + QLatin1Char('/') + name;
        QFile::copy(stored.filePath(name), copy);
        struct stat original;
        if (::stat(QFile::encodeName(stored.filePath(name)).constData(), &original) == 0) {
            const timespec times[2] = {{0, UTIME_OMIT}, original.st_mtim};
            ::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0);
        }
    }
    return folder + QStringLiteral("/Velmora.conf");
}

void removeCopy(const QString &preferencesPath)
{
    QDir(QFileInfo(preferencesPath).path()).removeRecursively();
}

void setStoredCounters(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * storedCorpus().bytes.size());
    state.counters["stored_MB"] = double(storedCorpus().bytes.size()) / 1e6;
    state.counters["file_MB"] = double(QFile(storedCorpus().notesPath()).size()) / 1e6;
}

// Opening the notes: the preferences and the backup file read, decode, backup write scheduled
// (this support folder has no backup yet), index built, autosave set up. The backup write itself
// runs on the writer thread and is finished by the destructor, outside the measured time, as are
// making the copy and removing the files.
void BM_LoadAtStart(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString preferencesPath = freshPreferencesCopy();
        const QString supportDir = scratchPath(u"data");
        state.ResumeTiming();
        auto library = std::make_unique<NotesLibrary>(Preferences(preferencesPath), supportDir);
        state.PauseTiming();
        const bool loaded = library->store().notes().size() == 10'000;
        library.reset();
        removeCopy(preferencesPath);
        QDir(supportDir).removeRecursively();
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the stored notes were not loaded");
            break;
        }
    }
    setStoredCounters(state);
}

// The longest journal the storage lets grow before it folds it into the copies: saves of one
// edited note each, on the stored corpus (whose save time is 1), up to the share of the copies'
// size or one record short of the most it lets stand, whichever comes first.
struct StoredJournal {
    QByteArray bytes;
    qsizetype records = 0;
};

const StoredJournal &storedJournal()
{
    static const StoredJournal made = [] {
        QList<Note> notes = corpus(10'000, 1'000);
        const qint64 limit =
            std::max(NotesStorage::smallestFoldedJournal,
                     qint64(storedCorpus().bytes.size() / NotesStorage::journalShareOfCopies));
        StoredJournal journal{NotesJournal::start(1)};
        const qsizetype headerBytes = journal.bytes.size();
        while (journal.records < NotesStorage::mostJournalRecords - 1) {
            Note &edited = notes[(journal.records * 7919) % notes.size()];
            edited.text.insert(edited.text.size() / 2,
                               QStringLiteral("edit %1").arg(journal.records));
            const QByteArray record =
                NotesJournal::record(NotesJournal::changeOf(notes, {edited.id}));
            if (journal.bytes.size() - headerBytes + record.size() >= limit)
                break;
            journal.bytes += record;
            ++journal.records;
        }
        return journal;
    }();
    return made;
}

// Opening the notes as BM_LoadAtStart does, with the longest journal to replay.
void BM_LoadAtStartWithJournal(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString preferencesPath = freshPreferencesCopy();
        const QString supportDir = scratchPath(u"data");
        QDir().mkpath(supportDir);
        QFile journal(supportDir + QStringLiteral("/notes.journal"));
        journal.open(QIODevice::WriteOnly);
        journal.write(storedJournal().bytes);
        journal.close();
        state.ResumeTiming();
        auto library = std::make_unique<NotesLibrary>(Preferences(preferencesPath), supportDir);
        state.PauseTiming();
        const bool replayed = library->store().notes().size() == 10'000 &&
                              library->store().notes()[7919].text.contains(u"edit 1");
        library.reset();
        removeCopy(preferencesPath);
        QDir(supportDir).removeRecursively();
        state.ResumeTiming();
        if (!replayed) {
            state.SkipWithError("the journal was not replayed");
            break;
        }
    }
    setStoredCounters(state);
    state.counters["journal_MB"] = double(storedJournal().bytes.size()) / 1e6;
    state.counters["records"] = double(storedJournal().records);
}

// An hour of work as many people do it: a line typed into one of 10,000 notes of about 1 KB each
// minute, each line saved on its own. What the process wrote in that hour, handed to the system
// and reaching the disk.
void BM_HourOfTyping(benchmark::State &state)
{
    OpenedStorage opened(storedCorpus().bytes, u"hour");
    NotesStorage &storage = opened.storage;
    NotesStore &store = opened.store;
    const QUuid id = store.notes()[store.notes().size() / 3].id;
    const TextBinding text = store.textBinding(id);
    quint64 changeNumber = 0;
    WrittenBytes written;
    for (auto _ : state) {
        const WrittenBytes before = writtenSoFar();
        for (int minute = 0; minute < 60; ++minute) {
            text.replace(text.length(), 0,
                         QStringLiteral("\nThe line typed in minute %1 of the hour.").arg(minute));
            storage.save(store.notes(), {id}, ++changeNumber);
            storage.waitUntilIdle();
        }
        written.addSince(before, writtenSoFar());
    }
    const double hours = double(state.iterations());
    state.counters["written_KB"] = double(written.handed) / hours / 1024;
    state.counters["disk_KB"] = double(written.disk) / hours / 1024;
    ::sync();
}

// Quitting with 10,000 notes once the last change is in the journal: the pending save flushed
// (nothing is left to write) and the notes closed.
void BM_QuitWithJournalUpToDate(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString preferencesPath = freshPreferencesCopy();
        const QString supportDir = scratchPath(u"data");
        auto library = std::make_unique<NotesLibrary>(Preferences(preferencesPath), supportDir);
        NotesStore &store = library->store();
        store.textBinding(store.notes().first().id).write(QStringLiteral("typed before quitting"));
        library->autosave().flushPendingSave();
        state.ResumeTiming();
        library->autosave().flushPendingSave();
        library.reset();
        state.PauseTiming();
        QFile::remove(preferencesPath);
        QDir(supportDir).removeRecursively();
        state.ResumeTiming();
    }
}

void BM_DecodeStoredForm(benchmark::State &state)
{
    const QByteArray &bytes = storedCorpus().bytes;
    for (auto _ : state) {
        const auto notes = NoteListCodec::decode(bytes);
        if (!notes) {
            state.SkipWithError("decode rejected the stored form");
            break;
        }
        benchmark::DoNotOptimize(notes->constData());
    }
    setStoredCounters(state);
}

// The first part of loading alone: the preferences file read and its values parsed.
void BM_PreferencesReadNotes(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshPreferencesCopy();
        state.ResumeTiming();
        const std::optional<QByteArray> bytes = Preferences(path).storedNotes().bytes;
        state.PauseTiming();
        const bool read = bytes && bytes->size() == storedCorpus().bytes.size();
        removeCopy(path);
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError("the preferences did not give the stored form back");
            break;
        }
    }
    setStoredCounters(state);
}

// The floor under the previous one: the notes file's bytes, read alone.
void BM_ReadPreferencesFile(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshPreferencesCopy();
        state.ResumeTiming();
        QFile file(QFileInfo(path).path() + QStringLiteral("/notes.json"));
        const bool opened = file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        state.PauseTiming();
        removeCopy(path);
        state.ResumeTiming();
        if (!opened || bytes.isEmpty()) {
            state.SkipWithError("the notes file could not be read");
            break;
        }
    }
    setStoredCounters(state);
}

} // namespace

BENCHMARK_CAPTURE(BM_EditThroughBinding, title, &NotesStore::titleBinding)
    ->Arg(10)
    ->Arg(100'000)
    ->MinTime(0.2)
    ->Repetitions(5);
BENCHMARK_CAPTURE(BM_EditThroughBinding, text, &NotesStore::textBinding)
    ->Arg(10)
    ->Arg(100'000)
    ->MinTime(0.2)
    ->Repetitions(5);
BENCHMARK(BM_HandListToWriter)->Arg(10)->Arg(10'000)->Iterations(50'000)->Repetitions(15);
// A hundred thousand notes of 100 bytes, as the edit benchmarks use, keep the files they write
// to some 10 MB.
BENCHMARK_CAPTURE(BM_SaveOneCharacter, append, false)
    ->Args({1'000, 1'000})
    ->Args({10'000, 1'000})
    ->Args({100'000, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_SaveOneCharacter, compaction, true)
    ->Args({10'000, 1'000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
// The loads and the decode they are compared with repeat more: on a shared machine a run of
// three medians moved their ratios by a fifth from one run to the next.
BENCHMARK(BM_LoadAtStart)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_LoadAtStartWithJournal)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_HourOfTyping)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_QuitWithJournalUpToDate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK(BM_DecodeStoredForm)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(9);
BENCHMARK(BM_PreferencesReadNotes)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ReadPreferencesFile)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// As in the codec benchmarks, with the application object the store needs.
int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv, true, [] { editedNotes().clear(); });
}
