#include "Crc32c.h"
#include "NoteListCodec.h"
#include "NotesJournal.h"
#include "TestHome.h"
#include "TestSeed.h"

#include <QDir>
#include <QTest>

using namespace std::chrono_literals;

// The change journal: what a save appends, what a start replays, and when the stored copies are
// written whole again.
class TestNotesJournal : public QObject {
    Q_OBJECT

private slots:
    void recordsAreCheckedWithCrc32c_data();
    void recordsAreCheckedWithCrc32c();
    void changesReplayOntoTheOlderList_data();
    void changesReplayOntoTheOlderList();
    void everySaveReloadsAsSaved();
    void damagedJournalLoadsItsWholeRecordsAndKeepsTheRest_data();
    void damagedJournalLoadsItsWholeRecordsAndKeepsTheRest();
    void copiesAreWrittenWholeWhenIdleLongOrQuitting_data();
    void copiesAreWrittenWholeWhenIdleLongOrQuitting();
};

namespace {

// Saves after a short pause; compactions only when a test asks for them.
constexpr NotesAutosave::Delays journalOnly{10ms, 1h, 50ms, 1h, 1h};

QStringList titles(const QList<Note> &notes)
{
    QStringList result;
    for (const Note &each : notes)
        result.append(each.title);
    return result;
}

QStringList keptJournals(const TestHome &home)
{
    return QDir(home.supportDir()).entryList({"notes-journal-*"}, QDir::Files, QDir::Name);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void awaitSaved(NotesLibrary &library)
{
    QTRY_VERIFY(!library.autosave().hasUnsavedChanges());
}

} // namespace

// The check values of RFC 3720.
void TestNotesJournal::recordsAreCheckedWithCrc32c_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("crc");
    QByteArray ascending(32, 0);
    for (int i = 0; i < 32; ++i)
        ascending[i] = char(i);
    QTest::newRow("nothing") << QByteArray() << 0u;
    QTest::newRow("123456789") << QByteArray("123456789") << 0xe3069283u;
    QTest::newRow("32 zeros") << QByteArray(32, 0) << 0x8a9136aau;
    QTest::newRow("32 x 0xff") << QByteArray(32, char(0xff)) << 0x62a8ab43u;
    QTest::newRow("0 to 31") << ascending << 0x46dd794eu;
}

void TestNotesJournal::recordsAreCheckedWithCrc32c()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, crc);
    QCOMPARE(Crc32c::of(bytes), crc);
}

// Each row: a list before, the touched notes, the list after; the change made from the list after
// must bring the list before to it, through its stored bytes.
void TestNotesJournal::changesReplayOntoTheOlderList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("touched");

    QTest::newRow("one note edited")
        << QStringList{"a", "b", "c"} << QStringList{"a", "B", "c"} << QStringList{"B"};
    QTest::newRow("added at the end")
        << QStringList{"a", "b"} << QStringList{"a", "b", "c"} << QStringList{"c"};
    QTest::newRow("deleted in the middle")
        << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << QStringList{"b"};
    QTest::newRow("added in the middle and at the start, one deleted, one edited")
        << QStringList{"a", "b", "c", "d"} << QStringList{"x", "a", "y", "C", "d"}
        << QStringList{"x", "y", "b", "C"};
    QTest::newRow("every note deleted")
        << QStringList{"a", "b"} << QStringList{} << QStringList{"a", "b"};
    QTest::newRow("added and deleted between two saves")
        << QStringList{"a"} << QStringList{"a"} << QStringList{"gone"};
}

void TestNotesJournal::changesReplayOntoTheOlderList()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, touched);

    // A note keeps its identity under its lower-case title.
    QHash<QString, QUuid> ids;
    const auto listOf = [&ids](const QStringList &names) {
        QList<Note> notes;
        for (const QString &name : names) {
            const QString key = name.toLower();
            if (!ids.contains(key))
                ids.insert(key, QUuid::createUuid());
            notes.append(Note{ids.value(key), name, name + " text", NoteDirection::Rtl});
        }
        return notes;
    };
    QList<Note> older = listOf(before);
    const QList<Note> newer = listOf(after);
    QSet<QUuid> touchedIDs;
    for (const QString &name : touched) {
        const QString key = name.toLower();
        touchedIDs.insert(ids.contains(key) ? ids.value(key) : QUuid::createUuid());
    }

    const QByteArray bytes =
        NotesJournal::start(1) + NotesJournal::record(NotesJournal::changeOf(newer, touchedIDs));
    const NotesJournal::Contents contents = NotesJournal::parse(bytes);
    QCOMPARE(contents.baseUs, std::optional<qint64>(1));
    QCOMPARE(contents.changes.size(), 1);
    QVERIFY(NotesJournal::apply(older, contents.changes.first()));
    QCOMPARE(older, newer);
}

// Adds, deletes and edits at random, each followed by a save: a start after any of them loads
// the notes as they were then, while the copies still hold the notes from before them all.
void TestNotesJournal::everySaveReloadsAsSaved()
{
    TestHome home;
    TestSeed seed;
    QRandomGenerator &random = *seed.random();
    auto library = home.openNotes(journalOnly);
    NotesStore &store = library->store();
    for (int i = 0; i < 3; ++i)
        store.titleBinding(store.addNote().id).write(QString("first %1").arg(i));
    library->autosave().flushPendingSave();
    const QByteArray copies = home.readBackup();

    for (int step = 0; step < 12; ++step) {
        const int action = random.bounded(4);
        if (action == 0 || store.notes().isEmpty()) {
            store.titleBinding(store.addNote().id).write(QString("added %1").arg(step));
        } else {
            const QUuid id = store.notes()[random.bounded(int(store.notes().size()))].id;
            if (action == 1)
                store.deleteNote(id);
            else if (action == 2)
                store.textBinding(id).replace(0, 0, QString("typed %1 ").arg(step));
            else
                store.setDirection(NoteDirection(random.bounded(3)), id);
        }
        awaitSaved(*library);
        QCOMPARE(home.savedNotes(), store.notes());
    }
    QCOMPARE(home.readBackup(), copies);
    QVERIFY(keptJournals(home).isEmpty());
}

void TestNotesJournal::damagedJournalLoadsItsWholeRecordsAndKeepsTheRest_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("recordsLoaded");
    // Which bytes are kept aside: none, from the end of that record on, or the whole file.
    QTest::addColumn<QString>("kept");

    QTest::newRow("torn last record") << "torn" << 2 << "notes-journal-damaged-";
    QTest::newRow("flipped byte in a middle record") << "flipped" << 1 << "notes-journal-damaged-";
    QTest::newRow("journal of another base") << "other base" << 0 << "notes-journal-unmatched-";
    QTest::newRow("not a journal") << "garbage" << 0 << "notes-journal-damaged-";
    QTest::newRow("empty file") << "empty" << 0 << "";
    QTest::newRow("over a damaged preference copy") << "primary" << 3 << "";
}

void TestNotesJournal::damagedJournalLoadsItsWholeRecordsAndKeepsTheRest()
{
    QFETCH(QString, damage);
    QFETCH(int, recordsLoaded);
    QFETCH(QString, kept);

    TestHome home;
    // The copies hold "base"; three saves rename it "one", "two", "three" in the journal.
    {
        auto library = home.openNotes(journalOnly);
        NotesStore &store = library->store();
        const QUuid id = store.addNote().id;
        store.titleBinding(id).write("base");
        library->autosave().flushPendingSave();
        for (const char *title : {"one", "two", "three"}) {
            store.titleBinding(id).write(title);
            awaitSaved(*library);
        }
    }
    const QByteArray journal = readFile(home.journalPath());
    const NotesJournal::Contents contents = NotesJournal::parse(journal);
    QCOMPARE(contents.changes.size(), 3);

    QByteArray damaged = journal;
    qsizetype keptFrom = -1;
    if (damage == "torn") {
        damaged.chop(7);
        keptFrom = contents.ends[1];
    } else if (damage == "flipped") {
        damaged[contents.ends[0] + 30] = char(damaged[contents.ends[0] + 30] ^ 0x20);
        keptFrom = contents.ends[0];
    } else if (damage == "other base") {
        damaged = NotesJournal::start(*contents.baseUs + 1) + journal.sliced(contents.headerEnd);
        keptFrom = 0;
    } else if (damage == "garbage") {
        damaged = "not a journal at all";
        keptFrom = 0;
    } else if (damage == "empty") {
        damaged.clear();
    } else if (damage == "primary") {
        home.writePrimaryFile("[{\"id\":\"truncat");
    }
    writeFile(home.journalPath(), damaged);

    const QStringList expected = {QStringList{"base", "one", "two", "three"}[recordsLoaded]};
    auto library = home.openNotes(journalOnly);
    QCOMPARE(titles(library->store().notes()), expected);
    // Kept at once, before anything writes.
    if (kept.isEmpty()) {
        QVERIFY(keptJournals(home).isEmpty());
    } else {
        QTRY_COMPARE(keptJournals(home).size(), 1);
        QVERIFY(keptJournals(home).first().startsWith(kept));
        QCOMPARE(readFile(home.supportDir() + "/" + keptJournals(home).first()),
                 damaged.sliced(keptFrom));
    }

    // Saving goes on after the last whole record (a torn tail is cut off first), and a later start
    // loads it.
    library->store().titleBinding(library->store().notes().first().id).write("after");
    awaitSaved(*library);
    QCOMPARE(titles(home.savedNotes()), QStringList{"after"});
    library.reset();
    QCOMPARE(titles(home.openNotes()->store().notes()), QStringList{"after"});
    QCOMPARE(keptJournals(home).size(), kept.isEmpty() ? 0 : 1);
}

void TestNotesJournal::copiesAreWrittenWholeWhenIdleLongOrQuitting_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("idle for a while") << "idle";
    QTest::newRow("journal grown long") << "long";
    QTest::newRow("quitting") << "quit";
}

void TestNotesJournal::copiesAreWrittenWholeWhenIdleLongOrQuitting()
{
    QFETCH(QString, when);
    TestHome home;
    NotesAutosave::Delays delays = journalOnly;
    if (when == "idle")
        delays.idlePeriod = 100ms;
    if (when == "long")
        delays.compactionInterval = 0ms;
    auto library = home.openNotes(delays);
    NotesStore &store = library->store();
    const TextBinding text = store.textBinding(store.addNote().id);
    library->autosave().flushPendingSave();
    const QByteArray emptyJournal = readFile(home.journalPath());

    // Five saves of a quarter of a megabyte each: past the length at which a journal is long.
    const QString quarter(128 * 1024, QChar(u'ب'));
    QString written;
    for (int save = 0; save < (when == "long" ? 5 : 1); ++save) {
        written = quarter + QString::number(save);
        text.write(written);
        awaitSaved(*library);
    }
    if (when == "long") {
        // The next save is a compaction.
        written += " and one more";
        text.write(written);
        awaitSaved(*library);
    }
    if (when == "quit")
        library->autosave().flushPendingSave();

    const auto copiesHold = [&home, &written] {
        const auto backup = NoteListCodec::decode(home.readBackup());
        return backup && backup->size() == 1 && backup->first().text == written &&
               home.readPrimary() == home.readBackup();
    };
    QTRY_VERIFY(copiesHold());
    QTRY_COMPARE(readFile(home.journalPath()).size(), emptyJournal.size());
}

QTEST_GUILESS_MAIN(TestNotesJournal)
#include "tst_NotesJournal.moc"
