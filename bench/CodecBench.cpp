// The stored form of a large list: 10,000 notes of about 1 KB, some 10 MB of JSON. simdjson's
// DOM parse of the same bytes is the yardstick for both directions.

#include "BenchmarkMain.h"
#include "NoteCorpus.h"
#include "NoteListCodec.h"
#include "SteadyMemory.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace {

const QList<Note> &corpusNotes()
{
    static const QList<Note> notes = NoteCorpus::make(10'000, 1'000);
    return notes;
}

const QByteArray &corpusBytes()
{
    static const QByteArray bytes = NoteListCodec::encode(corpusNotes());
    return bytes;
}

void setCorpusCounters(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * corpusBytes().size());
    state.counters["notes"] = double(corpusNotes().size());
    state.counters["stored_MB"] = double(corpusBytes().size()) / 1e6;
}

// The parser is kept across runs, as a program that parses often would keep it.
void BM_SimdjsonParse(benchmark::State &state)
{
    const QByteArray &bytes = corpusBytes();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes.data(), std::size_t(bytes.size())).get(root)) {
            state.SkipWithError("simdjson rejected the stored form");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    setCorpusCounters(state);
}

void BM_Decode(benchmark::State &state)
{
    const QByteArray &bytes = corpusBytes();
    for (auto _ : state) {
        const auto notes = NoteListCodec::decode(bytes);
        if (!notes || notes->size() != corpusNotes().size()) {
            state.SkipWithError("decode did not give the list back");
            break;
        }
        benchmark::DoNotOptimize(notes->constData());
    }
    setCorpusCounters(state);
}

void BM_Encode(benchmark::State &state)
{
    const QList<Note> &notes = corpusNotes();
    for (auto _ : state) {
        const QByteArray bytes = NoteListCodec::encode(notes);
        benchmark::DoNotOptimize(bytes.constData());
    }
    setCorpusCounters(state);
}

} // namespace

BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv, true);
}
