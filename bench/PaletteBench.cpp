// What the quick switcher costs the user with 10,000 notes of about 1 KB (10 MB): a keystroke in
// its search field, from the key event until the list is shown again, beside the floor of a plain
// memmem scan over the same notes' lower-cased UTF-8 bytes; and opening the palette until it is
// shown. Run it in an X session (tests/e2e/x11-session), or with QT_QPA_PLATFORM=offscreen.

#include "BenchmarkMain.h"
#include "NoteCorpus.h"
#include "NoteListCodec.h"
#include "NoteSearchIndex.h"
#include "NotesLibrary.h"
#include "Preferences.h"
#include "QuickSwitcherView.h"
#include "QuickSwitcherWindowController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr qsizetype noteCount = 10'000;
// Random letters make any four-letter word rare: the list shows a handful of notes.
const QString baseQuery = QStringLiteral("kwq");

void untilIdle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

const QList<Note> &corpus()
{
    static const QList<Note> notes = NoteCorpus::make(noteCount, 1'000);
    return notes;
}

void key(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    untilIdle();
}

struct StoredNotes {
    QTemporaryDir home;
    std::unique_ptr<NotesLibrary> library;
    std::unique_ptr<NoteSearchIndex> index;

    StoredNotes()
    {
        Preferences preferences(home.path() + QStringLiteral("/Velmora.conf"));
        preferences.storeNotes(NoteListCodec::encode(corpus()), 1);
        library =
            std::make_unique<NotesLibrary>(preferences, home.path() + QStringLiteral("/data"));
        library->autosave().flushPendingSave();
        index = std::make_unique<NoteSearchIndex>(library->store());
    }
    ~StoredNotes()
    {
        if (QuickSwitcherWindowController *palette = QuickSwitcherWindowController::shared())
            key(palette->view()->searchField(), Qt::Key_Escape, QString());
        untilIdle();
        library->autosave().flushPendingSave();
    }

    QuickSwitcherWindowController *open()
    {
        QuickSwitcherWindowController::show(library->store(), *index, {});
        untilIdle();
        return QuickSwitcherWindowController::shared();
    }
};

void BM_PaletteKeystrokeFloor(benchmark::State &state)
{
    QList<QByteArray> texts;
    for (const Note &note : corpus()) {
        texts.append(note.title.toLower().toUtf8());
        texts.append(note.text.toLower().toUtf8());
    }
    const QByteArray needles[2] = {baseQuery.toUtf8(), (baseQuery + QLatin1Char('x')).toUtf8()};
    int next = 0;
    for (auto _ : state) {
        const QByteArray &needle = needles[next];
        qsizetype found = 0;
        for (qsizetype i = 0; i < texts.size(); i += 2) {
            const auto contains = [&needle](const QByteArray &text) {
                return memmem(text.constData(), size_t(text.size()), needle.constData(),
                              size_t(needle.size())) != nullptr;
            };
            found += contains(texts[i]) || contains(texts[i + 1]);
        }
        benchmark::DoNotOptimize(found);
        next = 1 - next;
    }
}

void BM_PaletteKeystroke(benchmark::State &state)
{
    StoredNotes stored;
    QuickSwitcherWindowController *palette = stored.open();
    QLineEdit *field = palette->view()->searchField();
    for (const QChar letter : baseQuery)
        key(field, Qt::Key_A + (letter.unicode() - u'a'), letter);
    bool erase = false;
    for (auto _ : state) {
        if (erase)
            key(field, Qt::Key_Backspace, QStringLiteral("\b"));
        else
            key(field, Qt::Key_X, QStringLiteral("x"));
        erase = !erase;
    }
    state.counters["notes"] = double(stored.library->store().notes().size());
}

// Opening with the index already made, as every opening after the first; closing is not timed.
void BM_PaletteOpen(benchmark::State &state)
{
    StoredNotes stored;
    key(stored.open()->view()->searchField(), Qt::Key_Escape, QString());
    for (auto _ : state) {
        QuickSwitcherWindowController *palette = stored.open();
        state.PauseTiming();
        key(palette->view()->searchField(), Qt::Key_Escape, QString());
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_PaletteKeystrokeFloor)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_PaletteKeystroke)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_PaletteOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, false);
}
