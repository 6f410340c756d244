#include "Crc32c.h"
#include "NoteListCodec.h"
#include "NotesJournal.h"
#include "TestHome.h"
#include "TestSeed.h"

#include <QDir>
#include <QProcess>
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
    void startKeepsEveryJournaledEditOrTheJournal_data();
    void startKeepsEveryJournaledEditOrTheJournal();
    void journalTheCopiesHoldIsStartedAgainWithoutLitter();
    void damagedJournalLoadsItsWholeRecordsAndKeepsTheRest_data();
    void damagedJournalLoadsItsWholeRecordsAndKeepsTheRest();
    void copiesAreWrittenWholeOnlyOnceTheJournalHasGrown_data();
    void copiesAreWrittenWholeOnlyOnceTheJournalHasGrown();
};

namespace {

// Saves after a short pause; compactions only when a test asks for them.
constexpr NotesAutosave::Delays journalOnly{10ms, 1h, 50ms};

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

void setModificationTime(const QString &path, qint64 us)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromMSecsSinceEpoch(us / 1000, Qt::UTC),
                             QFileDevice::FileModificationTime));
}

// Starts the store driver on the home's notes and kills it as soon as it has loaded them.
void killRightAfterLoading()
{
    QProcess driver;
    driver.start(STORE_DRIVER, {"open"});
    QVERIFY(driver.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(driver.canReadLine() || driver.state() != QProcess::Running, 20000);
    QVERIFY(driver.readLine().startsWith("loaded"));
    driver.kill();
    QVERIFY(driver.waitForFinished());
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
    NotesJournal::Reader reader(bytes);
    QCOMPARE(reader.baseUs(), std::optional<qint64>(1));
    const std::optional<NotesJournal::Change> change = reader.next();
    QVERIFY(change);
    QVERIFY(!reader.next());
    QCOMPARE(reader.end(), bytes.size());
    QVERIFY(NotesJournal::apply(older, *change));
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

void TestNotesJournal::startKeepsEveryJournaledEditOrTheJournal_data()
{
    QTest::addColumn<bool>("backupNewer");
    QTest::addColumn<bool>("extendsLoaded");
    QTest::addColumn<bool>("killed");
    for (const bool backupNewer : {false, true}) {
        for (const bool extendsLoaded : {true, false}) {
            for (const bool killed : {false, true}) {
                QTest::addRow("%s newer, journal %s, %s", backupNewer ? "backup" : "preferences",
                              extendsLoaded ? "on the loaded copy" : "unmatched",
                              killed ? "killed after loading" : "closed")
                    << backupNewer << extendsLoaded << killed;
            }
        }
    }
}

// The copies disagree, as after a compaction that could write only one of them, and a journal of
// about a megabyte extends one of them. Opening the notes and closing them again without a change,
// or being killed right after loading, keeps every journaled edit, or the journal kept aside whole.
void TestNotesJournal::startKeepsEveryJournaledEditOrTheJournal()
{
    QFETCH(bool, backupNewer);
    QFETCH(bool, extendsLoaded);
    QFETCH(bool, killed);
    TestHome home;
    QList<Note> preferencesCopy;
    for (int i = 0; i < 50; ++i)
        preferencesCopy.append(Note{QUuid::createUuid(), QString("note %1").arg(i),
                                    QString(1000, u'p'), NoteDirection::Auto});
    QList<Note> backupCopy = preferencesCopy;
    backupCopy[0].text = "as the backup has it";
    const qint64 older = 1'700'000'000'000'000;
    const qint64 newer = older + 1'000'000;
    home.writePrimary(NoteListCodec::encode(preferencesCopy), backupNewer ? older : newer);
    home.writeBackup(NoteListCodec::encode(backupCopy));
    setModificationTime(home.backupPath(), backupNewer ? newer : older);

    const QList<Note> loadedCopy = backupNewer ? backupCopy : preferencesCopy;
    QList<Note> journaled =
        extendsLoaded ? loadedCopy : (backupNewer ? preferencesCopy : backupCopy);
    QByteArray journal = NotesJournal::start(extendsLoaded ? newer : older);
    for (int save = 0; save < 1000; ++save) {
        Note &edited = journaled[save % journaled.size()];
        edited.text = QString("edit %1 ").arg(save) + QString(1000, u'j');
        journal += NotesJournal::record(NotesJournal::changeOf(journaled, {edited.id}));
    }
    QDir().mkpath(home.supportDir());
    writeFile(home.journalPath(), journal);

    if (killed)
        killRightAfterLoading();
    else
        home.openNotes().reset();

    const QList<Note> expected = extendsLoaded ? journaled : loadedCopy;
    QCOMPARE(home.openNotes()->store().notes(), expected);
    if (extendsLoaded) {
        QVERIFY(keptJournals(home).isEmpty());
    } else {
        QCOMPARE(keptJournals(home).size(), 1);
        QVERIFY(keptJournals(home).first().startsWith("notes-journal-unmatched-"));
        QCOMPARE(readFile(home.supportDir() + "/" + keptJournals(home).first()), journal);
    }
}

// A compaction killed between writing the copies and starting the journal again leaves a journal
// of the old base whose every change the copies hold: the next start loads the copies and starts
// the journal again without keeping it.
void TestNotesJournal::journalTheCopiesHoldIsStartedAgainWithoutLitter()
{
    TestHome home;
    {
        auto library = home.openNotes();
        library->store().addNote();
        library->autosave().flushPendingSave();
    }
    QProcess driver;
    driver.start(STORE_DRIVER, {"die-compacting"});
    QVERIFY(driver.waitForFinished(20000));
    QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
    QVERIFY(NotesJournal::Reader(readFile(home.journalPath())).next());

    QCOMPARE(home.openNotes()->store().notes().first().text, QString("journaled"));
    QVERIFY(keptJournals(home).isEmpty());
    const QByteArray restarted = readFile(home.journalPath());
    NotesJournal::Reader reader(restarted);
    QVERIFY(!reader.next());
    QCOMPARE(reader.end(), restarted.size());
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
    NotesJournal::Reader reader(journal);
    QList<qsizetype> ends;
    while (reader.next())
        ends.append(reader.end());
    QCOMPARE(ends.size(), 3);

    QByteArray damaged = journal;
    qsizetype keptFrom = -1;
    if (damage == "torn") {
        damaged.chop(7);
        keptFrom = ends[1];
    } else if (damage == "flipped") {
        damaged[ends[0] + 30] = char(damaged[ends[0] + 30] ^ 0x20);
        keptFrom = ends[0];
    } else if (damage == "other base") {
        damaged = NotesJournal::start(*reader.baseUs() + 1) + journal.sliced(reader.headerEnd());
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

void TestNotesJournal::copiesAreWrittenWholeOnlyOnceTheJournalHasGrown_data()
{
    QTest::addColumn<QString>("grown");
    QTest::newRow("to its share of the copies") << "bytes";
    QTest::newRow("to many records") << "records";
}

// The copies are not written again while the journal is small against them, whatever the time,
// nor when quitting; once it has grown, the next save writes them whole and starts it again.
void TestNotesJournal::copiesAreWrittenWholeOnlyOnceTheJournalHasGrown()
{
    QFETCH(QString, grown);
    TestHome home;
    // Notes of 8 KB: two hundred make copies of about 1.6 MB, whose share is ten saves of one
    // note; six hundred make copies whose share takes more saves of a small note than count.
    const bool bytes = grown == "bytes";
    QList<Note> notes;
    for (int i = 0; i < (bytes ? 200 : 600); ++i)
        notes.append(Note{QUuid::createUuid(), QString::number(i), QString(8000, u'n'),
                          NoteDirection::Auto});
    home.writePrimary(NoteListCodec::encode(notes), 1);

    auto library = home.openNotes(journalOnly);
    NotesStore &store = library->store();
    library->autosave().flushPendingSave();
    const quint64 backup = inodeOf(home.backupPath());
    const QByteArray emptyJournal = readFile(home.journalPath());
    const TextBinding edited = store.textBinding(store.notes()[bytes ? 7 : 0].id);
    const int saves = bytes ? 10 : int(NotesStorage::mostJournalRecords);
    for (int save = 1; save < saves; ++save) {
        // A one-character note saves small records, so that only their number counts.
        edited.write(bytes ? QString(8000, QChar(u'a' + save % 26)) : QString::number(save % 10));
        if (bytes) {
            awaitSaved(*library);
        } else {
            library->autosave().flushPendingSave();
        }
    }
    library->autosave().flushPendingSave();
    QCOMPARE(inodeOf(home.backupPath()), backup);
    QCOMPARE(home.savedNotes(), store.notes());

    edited.write(QString(bytes ? 16000 : 1, u'f'));
    awaitSaved(*library);
    const auto copiesHold = [&home, &store] {
        const auto stored = NoteListCodec::decode(home.readBackup());
        return stored && *stored == store.notes() && home.readPrimary() == home.readBackup();
    };
    QTRY_VERIFY(copiesHold());
    const QByteArray restarted = readFile(home.journalPath());
    NotesJournal::Reader reader(restarted);
    QVERIFY(reader.baseUs() > NotesJournal::Reader(emptyJournal).baseUs());
    QVERIFY(!reader.next());
    QCOMPARE(reader.end(), restarted.size());
}

QTEST_GUILESS_MAIN(TestNotesJournal)
#include "tst_NotesJournal.moc"
