// What typing and switching notes cost in the notes window, each beside the same work in a bare
// Qt widget: a keystroke in a 1 MB note against a plain QPlainTextEdit holding the same text, with
// one note and with 1,000 notes open; selecting another tab among 1,000 against a QTabBar of 1,000
// tabs. Each figure runs from the event until the application is idle again, painting included.
// Run it in an X session (tests/e2e/x11-session), or with QT_QPA_PLATFORM=offscreen.

#include "BenchmarkMain.h"
#include "CommandTable.h"
#include "NoteCorpus.h"
#include "NoteListCodec.h"
#include "NoteTextEditor.h"
#include "NoteWindowController.h"
#include "NotesLibrary.h"
#include "Preferences.h"
#include "Settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr QSize windowSize(560, 420);

// Lets the application handle everything the last event caused, painting included.
void untilIdle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void showWindow(QWidget &window, QSize size = windowSize)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    for (int i = 0; i < 20 && !window.isActiveWindow(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    untilIdle();
}

// One keystroke: the letter, or Backspace to take it out again, so that the text keeps its size.
void keystroke(QWidget *target, bool erase)
{
    const int key = erase ? Qt::Key_Backspace : Qt::Key_X;
    const QString text = erase ? QString(QChar(u'\b')) : QStringLiteral("x");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    untilIdle();
}

const QString &megabyteText()
{
    static const QString text = NoteCorpus::make(1, 1'000'000).first().text;
    return text;
}

// Notes stored as the application finds them at start: the first, selected one holds 1 MB of
// text, the others about 1 KB each.
struct OpenNotes {
    QTemporaryDir home;
    std::unique_ptr<NotesLibrary> library;
    std::unique_ptr<Settings> settings;
    CommandTable commands;
    std::unique_ptr<NoteWindowController> window;

    explicit OpenNotes(qsizetype count)
    {
        QList<Note> notes = NoteCorpus::make(count, 1'000);
        notes.first().text = megabyteText();
        Preferences preferences(home.path() + QStringLiteral("/Velmora.conf"));
        preferences.storeNotes(NoteListCodec::encode(notes), 1);
        library =
            std::make_unique<NotesLibrary>(preferences, home.path() + QStringLiteral("/data"));
        library->autosave().flushPendingSave();
        settings = std::make_unique<Settings>(preferences);
        window = std::make_unique<NoteWindowController>(library->store(), library->autosave(),
                                                        *settings, preferences, true, commands);
        showWindow(*window->window());
    }

    ~OpenNotes() { library->autosave().flushPendingSave(); }

    NoteTextEditor *editor() const { return window->window()->findChild<NoteTextEditor *>(); }
};

void atStart(QPlainTextEdit *editor)
{
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    editor->setTextCursor(cursor);
    editor->setFocus();
    untilIdle();
}

// The floor shows the same text in the same font on as much room as the note's editor has.
void BM_KeystrokeFloor(benchmark::State &state)
{
    static const std::pair<QSize, QFont> looks = [] {
        OpenNotes open(1);
        return std::pair(open.editor()->size(), open.editor()->font());
    }();
    QPlainTextEdit editor;
    editor.setFont(looks.second);
    editor.setPlainText(megabyteText());
    showWindow(editor, looks.first);
    atStart(&editor);
    bool erase = false;
    for (auto _ : state) {
        keystroke(&editor, erase);
        erase = !erase;
    }
}

void BM_Keystroke(benchmark::State &state)
{
    OpenNotes open(state.range(0));
    NoteTextEditor *editor = open.editor();
    atStart(editor);
    bool erase = false;
    for (auto _ : state) {
        keystroke(editor, erase);
        erase = !erase;
    }
    state.counters["notes"] = double(open.library->store().notes().size());
}

void BM_SelectTabFloor(benchmark::State &state)
{
    QTabBar tabs;
    const QList<Note> notes = NoteCorpus::make(1'000, 100);
    for (const Note &note : notes)
        tabs.addTab(displayTitle(note.title));
    showWindow(tabs);
    int index = 500;
    for (auto _ : state) {
        tabs.setCurrentIndex(index);
        untilIdle();
        index = index == 500 ? 501 : 500;
    }
}

void BM_SelectTab(benchmark::State &state)
{
    OpenNotes open(1'000);
    const QUuid ids[2] = {open.library->store().notes().at(500).id,
                          open.library->store().notes().at(501).id};
    int next = 0;
    for (auto _ : state) {
        open.library->store().setSelectedID(ids[next]);
        untilIdle();
        next = 1 - next;
    }
}

} // namespace

BENCHMARK(BM_KeystrokeFloor)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_Keystroke)->Arg(1)->Arg(1'000)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_SelectTabFloor)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_SelectTab)->Unit(benchmark::kMicrosecond)->MinTime(1);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, false);
}
