// Drives the notes store in a process of its own, for the durability tests:
//   store_driver churn SEED      prints what it loaded, then edits notes until it is killed, with
//                                short delays so that saves and compactions both happen often;
//                                prints "saved G" once every change up to generation G is saved
//   store_driver quit-with SIG   adds a note and at once sends itself SIG (TERM, INT or HUP)
//   store_driver quit-idle       changes nothing and at once sends itself TERM
//   store_driver seed            writes the churn's first list and quits
//   store_driver type-on         adds a note and types "abc...z", "abc..." into it, a key every
//                                50 ms, until it is killed
//   store_driver open            loads the notes, prints "loaded", and waits to be killed
//   store_driver die-compacting  appends an edit of the first note to the journal, then dies
//                                (SIGKILL) between writing the copies whole and starting the
//                                journal again on them
//   store_driver select I        selects the note at position I, prints "selected", and runs
//                                until it is ended
// Every list the churn writes is a pure function of one generation number, so whatever a later
// start loads can be checked to be a list that was really written.
#include "NotesLibrary.h"
#include "TerminationSignalWatcher.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

qsizetype noteCount(int generation)
{
    return 1 + generation % 4;
}

QString noteText(int generation, qsizetype i)
{
    const QString line = QString("note %1 of generation %2: نص عربي\n").arg(i).arg(generation);
    return line.repeated((generation * 7919 + i * 104729) % 4000 + 1);
}

NoteDirection noteDirection(int generation, qsizetype i)
{
    return NoteDirection((generation + i) % 3);
}

// The generation the list was written at, or -1 when it is not a list this program wrote.
int generationOf(const QList<Note> &notes)
{
    if (notes.isEmpty() || !notes.first().title.startsWith('g'))
        return -1;
    bool ok = false;
    const int generation = notes.first().title.mid(1).toInt(&ok);
    if (!ok || notes.size() != noteCount(generation))
        return -1;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const Note &note = notes[i];
        if (note.title != notes.first().title || note.text != noteText(generation, i) ||
            note.direction != noteDirection(generation, i))
            return -1;
    }
    return generation;
}

void writeGeneration(NotesStore &store, int generation)
{
    while (store.notes().size() < noteCount(generation))
        store.addNote();
    while (store.notes().size() > noteCount(generation))
        store.deleteNote(store.notes().last().id);
    for (qsizetype i = 0; i < store.notes().size(); ++i) {
        const QUuid id = store.notes()[i].id;
        store.titleBinding(id).write(QString("g%1").arg(generation));
        store.textBinding(id).write(noteText(generation, i));
        store.setDirection(noteDirection(generation, i), id);
    }
}

// Edits in a library of its own, whose delays make saves and compactions both frequent.
int churn(QCoreApplication &app, quint32 seed)
{
    using namespace std::chrono_literals;
    NotesLibrary library(Preferences::standard(), NotesStorage::standardSupportDir(),
                         {100ms, 500ms, 200ms});
    NotesStore &churned = library.store();
    const int loaded = generationOf(churned.notes());
    if (churned.notes().isEmpty())
        std::printf("loaded empty\n");
    else if (loaded < 0)
        std::printf("loaded invalid\n");
    else
        std::printf("loaded %d\n", loaded);
    std::fflush(stdout);

    QRandomGenerator random(seed);
    int generation = std::max(loaded, 0);
    QTimer edits;
    edits.setSingleShot(true);
    QObject::connect(&edits, &QTimer::timeout, [&] {
        if (!library.autosave().hasUnsavedChanges()) {
            std::printf("saved %d\n", generation);
            std::fflush(stdout);
        }
        writeGeneration(churned, ++generation);
        // Bursts of edits, and pauses long enough for the quiet period to end in a save, and
        // sometimes for the idle period after it to end in a compaction.
        edits.start(random.bounded(2) ? random.bounded(5, 60) : random.bounded(120, 400));
    });
    edits.start(0);
    return app.exec();
}

} // namespace

// Dies at the one moment a compaction leaves the copies newer than the journal's base.
int dieCompacting()
{
    NotesStorage storage(Preferences::standard(), NotesStorage::standardSupportDir());
    NotesStore store(storage.load());
    storage.waitUntilIdle();
    const QUuid id = store.notes().first().id;
    store.textBinding(id).write("journaled");
    storage.save(store.notes(), {id}, 1);
    storage.setPauseAfterCopies([] { std::raise(SIGKILL); });
    storage.compact(store.notes(), {}, 2);
    storage.waitUntilIdle();
    return 1;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == "die-compacting")
        return dieCompacting();
    TerminationSignalWatcher terminationWatcher;
    QObject::connect(&terminationWatcher, &TerminationSignalWatcher::terminationRequested, &app,
                     &QCoreApplication::quit);
    const QStringList args = app.arguments();
    if (args.value(1) == "churn")
        return churn(app, args.value(2).toUInt());
    NotesStore &store = NotesStore::shared();

    if (args.value(1) == "quit-with") {
        store.addNote();
        store.titleBinding(store.notes().last().id).write("pending");
        const QString name = args.value(2);
        std::raise(name == "INT" ? SIGINT : name == "HUP" ? SIGHUP : SIGTERM);
        return app.exec();
    }
    if (args.value(1) == "quit-idle" || args.value(1) == "seed") {
        if (args.value(1) == "seed")
            writeGeneration(store, 0);
        std::raise(SIGTERM);
        return app.exec();
    }

    if (args.value(1) == "open") {
        std::printf("loaded %lld\n", qlonglong(store.notes().size()));
        std::fflush(stdout);
        return app.exec();
    }

    if (args.value(1) == "select") {
        store.setSelectedID(store.notes().value(args.value(2).toInt()).id);
        std::printf("selected\n");
        std::fflush(stdout);
        return app.exec();
    }

    if (args.value(1) == "type-on") {
        QTimer keys;
        const TextBinding text = store.textBinding(store.addNote().id);
        QObject::connect(&keys, &QTimer::timeout, [&text] {
            text.replace(text.length(), 0, QString(QChar(char16_t(u'a' + text.length() % 26))));
        });
        keys.start(50);
        return app.exec();
    }
    return 2;
}
