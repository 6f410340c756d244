/*
 * Runs the app or a store driver as child processes in a TestHome folder, ends them with signals
 * or SIGKILL, and checks what the saved notes and preferences hold afterwards. Single runs go
 * through runDriver and are judged by exit code alone. The other tests read the driver's output
 * lines: "loaded N" at start, "saved N" after each save, and "selected" once a selection is made.
 * The program paths come from the STORE_DRIVER and VELMORA_APP macros.
 */
#include "NoteListCodec.h"
#include "TestHome.h"
#include "TestSeed.h"

#include <QProcess>
#include <QTest>

#include <csignal>

class TestDurability : public QObject {
    Q_OBJECT

private slots:
    void quitWritesThePendingEdit_data();
    void quitWritesThePendingEdit();
    void quitWithoutPendingEditWritesNothing();
    void appSavesItsFirstNoteWhenTerminatedAtOnce();
    void killedAtRandomMomentsLoadsTheLastSavedList();
    void killedDuringEndlessTypingKeepsWhatWasTyped();
    void startSelectsTheNoteSelectedBeforeTheEnd_data();
    void startSelectsTheNoteSelectedBeforeTheEnd();
};

namespace {

// Runs the driver to its end; returns its exit code, or -1 when it crashed or hung.
int runDriver(const QStringList &arguments)
{
    QProcess driver;
    driver.start(STORE_DRIVER, arguments);
    // After 20 seconds a hung driver gets -1, the same as a crash, so comparing with 0 catches
    // both.
    if (!driver.waitForFinished(20000) || driver.exitStatus() != QProcess::NormalExit)
        return -1;
    return driver.exitCode();
}

} // namespace

void TestDurability::quitWritesThePendingEdit_data()
{
    QTest::addColumn<QString>("signal");
    // The driver is given the signal's name and sends that signal to itself while an edit is still
    // pending.
    QTest::newRow("SIGTERM") << "TERM";
    QTest::newRow("SIGINT") << "INT";
    QTest::newRow("SIGHUP, as at the end of a session") << "HUP";
}

void TestDurability::quitWritesThePendingEdit()
{
    QFETCH(QString, signal);
    TestHome home;
    QCOMPARE(runDriver({"quit-with", signal}), 0);

    const auto backup = NoteListCodec::decode(home.readBackup());
    QVERIFY(backup);
    QCOMPARE(backup->size(), 1);
    QCOMPARE(backup->first().title, QString("pending"));
    // Primary and backup must end up byte for byte the same after the quit.
    QCOMPARE(home.readPrimary(), home.readBackup());
}

void TestDurability::quitWithoutPendingEditWritesNothing()
{
    TestHome home;
    home.writePrimary(NoteListCodec::encode({Note::untitled("a")}));
    // An unchanged inode shows that the preferences file was not replaced while the app quit idle.
    const quint64 preferences = inodeOf(home.preferencesPath());
    QCOMPARE(runDriver({"quit-idle"}), 0);
    QCOMPARE(inodeOf(home.preferencesPath()), preferences);
}

void TestDurability::appSavesItsFirstNoteWhenTerminatedAtOnce()
{
    TestHome home;
    QProcess app;
    app.start(VELMORA_APP);
    QVERIFY(app.waitForStarted());
    // The support folder appears once the termination handler is in place and just before the
    // first note is added, well within its quiet period.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.supportDir()), 10000);
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(10000));
    // A normal exit with code 0 shows the app handled SIGTERM itself and did not die of it.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    const auto notes = NoteListCodec::decode(home.readBackup());
    QVERIFY(notes);
    QCOMPARE(notes->size(), 1);
    // Within the quiet period nothing has been saved yet, so the first note has to be written by
    // the termination path.
    QCOMPARE(notes->first().title, QString("Untitled"));
}

// Killed during appends to the journal and during compactions alike: each start loads one whole
// list the churn wrote, never one older than the last it reported saved.
void TestDurability::killedAtRandomMomentsLoadsTheLastSavedList()
{
    TestHome home;
    // Seeds the store once, so the first churn round has a list to load.
    QCOMPARE(runDriver({"seed"}), 0);
    TestSeed seed;
    QRandomGenerator &random = *seed.random();
    int advanced = 0;
    int last = 0;
    int lastSaved = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess driver;
        // Each round hands the driver a fresh random number for its churn.
        driver.start(STORE_DRIVER, {"churn", QString::number(random.generate())});
        QVERIFY(driver.waitForReadyRead(20000));
        const QByteArray loaded = driver.readLine().trimmed();
        // Each start must report a real generation; an unreadable or empty store fails that round.
        if (!loaded.startsWith("loaded ") || loaded == "loaded invalid" || loaded == "loaded empty")
            QFAIL(qPrintable(QString("start %1 after a kill: %2").arg(round).arg(loaded)));
        // Skips the seven characters of "loaded ", so "loaded 12" gives 12.
        const int generation = loaded.mid(7).toInt();
        // A load may be newer than the last reported save, since a save can finish before its line
        // is read, but it may never be older.
        if (generation < lastSaved) {
            QFAIL(qPrintable(QString("start %1 loaded generation %2, older than generation %3, "
                                     "which was saved")
                                 .arg(round)
                                 .arg(generation)
                                 .arg(lastSaved)));
        }
        advanced += generation > last;
        last = generation;

        // Waits 100 to 1499 ms, so kills fall on different moments of appending and compacting.
        QTest::qWait(random.bounded(100, 1500));
        driver.kill();
        QVERIFY(driver.waitForFinished(10000));
        // Output is read after the kill, so every save reported before death counts; max keeps the
        // highest generation.
        for (const QByteArray &line : driver.readAllStandardOutput().split('\n')) {
            if (line.startsWith("saved "))
                lastSaved = std::max(lastSaved, line.mid(6).toInt());
        }
    }
    // More than 5 of the 30 rounds must have loaded a newer generation than the round before.
    QVERIFY2(advanced > 5, "too few saves happened between kills to test anything");
}

void TestDurability::killedDuringEndlessTypingKeepsWhatWasTyped()
{
    TestHome home;
    const auto typedSoFar = [&home] {
        const QList<Note> notes = home.savedNotes();
        // Text counts only once exactly one note has been saved.
        return notes.size() == 1 ? notes.first().text : QString();
    };
    QProcess driver;
    driver.start(STORE_DRIVER, {"type-on"});
    QVERIFY(driver.waitForStarted());
    // The keys come faster than the quiet period ends, and they do not stop.
    QTRY_VERIFY_WITH_TIMEOUT(!typedSoFar().isEmpty(), 15000);
    // Still running, so the kill lands in the middle of the typing.
    QCOMPARE(driver.state(), QProcess::Running);
    driver.kill();
    QVERIFY(driver.waitForFinished(10000));

    const auto notes = home.openNotes();
    QCOMPARE(notes->store().notes().size(), 1);
    const QString text = notes->store().notes().first().text;
    QVERIFY(!text.isEmpty());
    // The text cycles through the alphabet, so index 27 must be 'b'. Any prefix passes, but a lost
    // or reordered stretch fails.
    for (qsizetype i = 0; i < text.size(); ++i)
        QCOMPARE(text.at(i), QChar(char16_t(u'a' + i % 26)));
}

void TestDurability::startSelectsTheNoteSelectedBeforeTheEnd_data()
{
    QTest::addColumn<bool>("killed"); // with SIGKILL, else quit through SIGTERM
    QTest::newRow("quit") << false;
    QTest::newRow("kill -9") << true;
}

void TestDurability::startSelectsTheNoteSelectedBeforeTheEnd()
{
    QFETCH(bool, killed);
    TestHome home;
    QList<Note> notes;
    for (int i = 0; i < 5; ++i)
        notes.append(Note::untitled(QString::number(i)));
    home.writePrimary(NoteListCodec::encode(notes));

    QProcess driver;
    driver.start(STORE_DRIVER, {"select", "2"});
    QVERIFY(driver.waitForReadyRead(20000));
    // Sent by the driver once note 2 is selected.
    QCOMPARE(driver.readLine(), QByteArray("selected\n"));
    if (killed) {
        // Only a selection the file holds can outlive a crash.
        const QVariant selected = notes[2].id.toString(QUuid::WithoutBraces).toUpper();
        // Waiting until the file holds the selection makes the SIGKILL test only what was already
        // written.
        QTRY_COMPARE_WITH_TIMEOUT(home.storedPreference("selectedNote"), selected, 10000);
        driver.kill();
    } else {
        // SIGTERM takes the quit path, which has to save the selection itself.
        driver.terminate();
    }
    QVERIFY(driver.waitForFinished(10000));
    // SIGKILL shows up as CrashExit; the quit must end normally.
    QCOMPARE(driver.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);

    // Reopening the store in either case must select note 2 again.
    QCOMPARE(home.openNotes()->store().selectedID(), notes[2].id);
}

QTEST_GUILESS_MAIN(TestDurability)
#include "tst_Durability.moc"
