// One quick switcher search over 10,000 notes of about 1 KB, against the floor of scanning the same
// lower-cased bytes with memmem, and the first search, which builds the search index.

#include "BenchmarkMain.h"
#include "NoteCorpus.h"
#include "NoteListCodec.h"
#include "NoteSearchIndex.h"
#include "NotesLibrary.h"
#include "Preferences.h"
#include "QuickSwitcherState.h"
#include "SteadyMemory.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The corpus with the first letter of every title and text in capitals, as people write them, so
// that lower-casing has work to do.
QList<Note> capitalisedCorpus()
{
    QList<Note> notes = NoteCorpus::make(10'000, 1'000);
    for (Note &note : notes) {
        note.title[0] = note.title.at(0).toUpper();
        note.text[0] = note.text.at(0).toUpper();
    }
    return notes;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<NotesLibrary> library;
    // A word of five Latin letters from the middle of the corpus: it occurs in few notes.
    QString word;
};

// Made on first use; main destroys it before the application object goes.
std::unique_ptr<Fixture> &fixtureSlot()
{
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

Fixture &fixture()
{
    std::unique_ptr<Fixture> &fixture = fixtureSlot();
    if (fixture)
        return *fixture;
    fixture = std::make_unique<Fixture>();
    const QList<Note> notes = capitalisedCorpus();
    Preferences preferences(fixture->dir.path() + QStringLiteral("/Velmora.conf"));
    preferences.storeNotes(NoteListCodec::encode(notes), 1);
    fixture->library =
        std::make_unique<NotesLibrary>(preferences, fixture->dir.path() + QStringLiteral("/data"));
    fixture->library->autosave().flushPendingSave();
    static const QRegularExpression fiveLetters(QStringLiteral("\\b[a-z]{5}\\b"));
    fixture->word = fiveLetters.match(notes.at(notes.size() / 2).text).captured();
    return *fixture;
}

void BM_QuickSwitcherSearch(benchmark::State &state)
{
    NotesStore &store = fixture().library->store();
    NoteSearchIndex index(store);
    QuickSwitcherState switcher(store, index);
    switcher.setQuery(fixture().word);
    qsizetype matches = switcher.filtered().size();
    for (auto _ : state) {
        const QList<Note> found = switcher.filtered();
        matches = found.size();
        benchmark::DoNotOptimize(found.constData());
    }
    state.counters["matches"] = double(matches);
}

// The same search as plain byte scans of UTF-8 text lower-cased beforehand: title, then text.
void BM_QuickSwitcherSearchFloor(benchmark::State &state)
{
    std::vector<std::pair<QByteArray, QByteArray>> lowered;
    for (const Note &note : fixture().library->store().notes())
        lowered.emplace_back(note.title.toLower().toUtf8(), note.text.toLower().toUtf8());
    const QByteArray word = fixture().word.toUtf8();
    const auto contains = [&word](const QByteArray &bytes) {
        return memmem(bytes.constData(), std::size_t(bytes.size()), word.constData(),
                      std::size_t(word.size())) != nullptr;
    };
    qsizetype matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const auto &[title, text] : lowered)
            matches += contains(title) || contains(text);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = double(matches);
}

// The first search of a new index: every note's title and text lower-cased and normalised.
void BM_QuickSwitcherFirstSearch(benchmark::State &state)
{
    NotesStore &store = fixture().library->store();
    const QString word = fixture().word;
    for (auto _ : state) {
        state.PauseTiming();
        auto index = std::make_unique<NoteSearchIndex>(store);
        state.ResumeTiming();
        benchmark::DoNotOptimize(index->matching(word).constData());
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_QuickSwitcherSearch)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);
BENCHMARK(BM_QuickSwitcherSearchFloor)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5);
BENCHMARK(BM_QuickSwitcherFirstSearch)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv, true, [] { fixtureSlot().reset(); });
}
