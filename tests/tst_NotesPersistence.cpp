/*
 * Qt Test suite that checks how notes and preferences are loaded, saved and recovered across
 * several stores: a copy held in the preferences ("primary"), a backup file in the support folder,
 * a journal, and a legacy single-note text key. Each test builds a fresh TestHome, writes chosen
 * bytes into some of these stores, opens a NotesLibrary through it, and then checks both what the
 * store holds and what the autosave wrote after flushPendingSave. A full disk comes either from a
 * per-process file size limit (FileSizeLimit) or from small mounted disks (FullDisks over
 * SmallDisk). The mounted disks need the private mount namespace that initMain enters before any
 * test runs. Helpers list the files kept aside and decode single-note stores, so the assertions
 * stay short.
 */
#include "BackgroundWriter.h"
#include "NoteListCodec.h"
#include "OwnMountNamespace.h"
#include "PreferencesFormat.h"
#include "SmallDisk.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <future>
#include <thread>

using namespace std::chrono_literals;

// Each private slot is a test, and each `_data` slot supplies the rows for the test of the same
// name. QTEST_GUILESS_MAIN calls the static initMain before it creates the application object, so
// the namespace switch happens before any test thread or file exists.
class TestNotesPersistence : public QObject {
    Q_OBJECT

public:
    // Where the disks fill up, for any user.
    static void initMain() { enterOwnMountNamespace(); }

private slots:
    void loadsFromTheFirstReadableSource_data();
    void loadsFromTheFirstReadableSource();
    void keepsDamagedCopiesOnceBeforeOverwriting();
    void keepsAPreferenceValueNotInTheFilesOwnForm_data();
    void keepsAPreferenceValueNotInTheFilesOwnForm();
    void removesLegacyTextOnlyOnceStored();
    void failedWriteLeavesThePreviousCopyWhole();
    void failedSaveStaysPendingAndIsRetried_data();
    void failedSaveStaysPendingAndIsRetried();
    void newerCopyIsLoadedAndTheOtherKeptAside_data();
    void newerCopyIsLoadedAndTheOtherKeptAside();
    void filesArePrivate();
    void preferencesAreSharedAndWrittenOffTheCallingThread();
    void flushingTheNotesWaitsForThePreferencesToo();
    void preferencesFormatRoundTripsAndReadsDamagedFiles();
    void storedTextKeepsALeadingZeroWidthNoBreakSpace();
    void startSelectsTheRememberedNote_data();
    void startSelectsTheRememberedNote();
    void selectionIsRememberedApartFromTheNotes();
};

namespace {

// Notes get fresh random UUIDs, titles "tag i" and Arabic text marked right-to-left. Because the
// ids are random, two calls give lists that differ by id even with the same count and tag, which
// keeps the encoded primary and backup rows distinguishable.
QList<Note> someNotes(int count, const QString &tag)
{
    QList<Note> notes;
    for (int i = 0; i < count; ++i)
        notes.append(Note{QUuid::createUuid(), QString("%1 %2").arg(tag).arg(i),
                          QString::fromUtf8("نص %1").arg(i), NoteDirection::Rtl});
    return notes;
}

// Sorting by name gives a stable order, so a list taken before a restart can be compared to one
// taken after it.
QStringList supersededCopies(const TestHome &home)
{
    return QDir(home.supportDir()).entryList({"notes-superseded-*"}, QDir::Files, QDir::Name);
}

// Yields the text of the only note in `stored`. It returns a fixed marker when the bytes are
// absent, fail to decode, or hold zero or several notes, so a failed comparison prints something
// readable instead of dereferencing an empty optional.
QString textIn(const std::optional<QByteArray> &stored)
{
    const auto notes = stored ? NoteListCodec::decode(*stored) : std::nullopt;
    return notes && notes->size() == 1 ? notes->first().text : QString("(no single note)");
}

// Where a test fills the disk: the preferences' folder, the notes' folder, both or neither.
struct FullDisks {
    // Only "preferences", "notes" and "both" mount anything; any other string, such as "neither",
    // leaves both optionals empty. The preferences disk covers the folder holding the preferences
    // file, and the notes disk covers the support folder.
    FullDisks(const TestHome &home, const QString &where)
    {
        if (where == "preferences" || where == "both")
            preferences.emplace(QFileInfo(home.preferencesPath()).path());
        if (where == "notes" || where == "both")
            notes.emplace(home.supportDir());
    }
    // A disk that was never asked for counts as mounted, so with "neither" this is true and the
    // test runs without any full disk.
    bool isMounted() const
    {
        return (!preferences || preferences->isMounted()) && (!notes || notes->isMounted());
    }
    // Acts only on the disks that exist, preferences first.
    void fill()
    {
        for (auto *disk : {&preferences, &notes})
            if (*disk)
                (*disk)->fill();
    }
    // Gives back the room on each existing disk, so pending saves can succeed afterwards.
    void free()
    {
        for (auto *disk : {&preferences, &notes})
            if (*disk)
                (*disk)->free();
    }
    std::optional<SmallDisk> preferences;
    std::optional<SmallDisk> notes;
};

// Sorted by name, so "notes-damaged-backup-…" comes before "notes-damaged-preferences-…";
// keepsDamagedCopiesOnceBeforeOverwriting relies on that order.
QStringList damagedCopies(const TestHome &home)
{
    return QDir(home.supportDir()).entryList({"notes-damaged-*"}, QDir::Files, QDir::Name);
}

// The value Qt's own INI writer gives `bytes` under "notes", as it stands on its line.
QByteArray qtIniValue(const QByteArray &bytes)
{
    // The temporary QSettings is destroyed at the end of the next full statement, which writes the
    // file, so the file is complete before it is opened here.
    const QTemporaryDir dir;
    const QString path = dir.filePath("qt.conf");
    QSettings(path, QSettings::IniFormat).setValue("notes", bytes);
    QFile file(path);
    // An unreadable file or a missing key yields an empty array. The caller's comparison then
    // fails, because the value differs from what was written.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("notes="))
            return line.sliced(6);
    }
    return {};
}

// Limits the size of any file this process writes, as a full disk would.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. Only the soft limit changes; the hard limit is copied over unchanged. For example,
    // a limit of 0 stops every write that would grow a file, and 4096 still lets small files
    // through.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limits read in the constructor; the signal stays ignored for the rest of the
    // run.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous;
};

} // namespace

// Each row chooses which stores hold data before the library opens, and which of them the load
// must use.
void TestNotesPersistence::loadsFromTheFirstReadableSource_data()
{
    QTest::addColumn<QByteArray>("primary"); // empty: no preference at all
    QTest::addColumn<QByteArray>("backup");  // empty: no file
    QTest::addColumn<QString>("legacyText"); // null: no legacy key
    QTest::addColumn<QString>("expected");   // "primary", "backup", "legacy" or "none"

    const QByteArray three = NoteListCodec::encode(someNotes(3, "primary"));
    const QByteArray two = NoteListCodec::encode(someNotes(2, "backup"));
    // This entry has an id and a text but no title, and the row expects it to be rejected so that
    // the backup wins.
    const QByteArray noTitle = "[{\"id\":\"1B4E28BA-2FA1-11D2-883F-0016D3CCA427\",\"text\":\"\"}]";

    QTest::newRow("primary over a stale backup") << three << two << QString() << "primary";
    QTest::newRow("primary without backup") << three << QByteArray() << QString() << "primary";
    QTest::newRow("primary and the same backup") << three << three << QString() << "primary";
    QTest::newRow("invalid primary, backup") << noTitle << two << QString() << "backup";
    // An empty list in the preferences does not count as notes: the load falls through to the
    // backup.
    QTest::newRow("empty primary, backup") << QByteArray("[]") << two << QString() << "backup";
    // The backup wins over the legacy text, and row checks at the "backup" branch show that the
    // legacy key is left in place.
    QTest::newRow("backup only") << QByteArray() << two << QString("old") << "backup";
    QTest::newRow("legacy text") << QByteArray() << QByteArray() << QString("old note") << "legacy";
    // Presence is tested with isNull, so an empty but non-null string still counts as a legacy
    // note.
    QTest::newRow("empty legacy text") << QByteArray() << QByteArray() << QString("") << "legacy";
    // Unparseable JSON in the preferences and bytes that are not UTF-8 in the backup both fall
    // through to the legacy key.
    QTest::newRow("damaged copies, legacy")
        << QByteArray("[{") << QByteArray("\xFF\xFE") << QString("kept") << "legacy";
    QTest::newRow("nothing stored") << QByteArray() << QByteArray() << QString() << "none";
    // With two empty lists and no legacy key, nothing is loaded and nothing may be written.
    QTest::newRow("both empty lists")
        << QByteArray("[]") << QByteArray("[]") << QString() << "none";
}

void TestNotesPersistence::loadsFromTheFirstReadableSource()
{
    QFETCH(QByteArray, primary);
    QFETCH(QByteArray, backup);
    QFETCH(QString, legacyText);
    QFETCH(QString, expected);

    TestHome home;
    Preferences preferences = home.preferences();
    if (!primary.isEmpty())
        home.writePrimary(primary);
    if (!backup.isEmpty())
        home.writeBackup(backup);
    if (!legacyText.isNull())
        preferences.setString(PreferenceKey::NoteText, legacyText);
    // Inode numbers tell a file that was replaced (written anew) from one left untouched, even
    // when the contents are equal.
    const quint64 preferencesFile = inodeOf(home.preferencesPath());
    const quint64 backupFile = inodeOf(home.backupPath());

    auto library = home.openNotes();
    const QList<Note> &notes = library->store().notes();
    // The selection after a load is the first note, or none when the list is empty.
    QCOMPARE(library->store().selectedID(),
             notes.isEmpty() ? std::nullopt : std::optional(notes.first().id));

    if (expected == "primary") {
        QCOMPARE(notes, *NoteListCodec::decode(primary));
        library->autosave().flushPendingSave();
        // After the load and a flush, the backup file must hold exactly the primary's bytes.
        QCOMPARE(home.readBackup(), primary); // the backup is refreshed from the primary copy
        if (backup == primary)                // nothing to refresh: the file is left alone
            QCOMPARE(inodeOf(home.backupPath()), backupFile);
    } else if (expected == "backup") {
        QCOMPARE(notes, *NoteListCodec::decode(backup));
        // The preference copy is restored from the backup; the file is not rewritten.
        library->autosave().flushPendingSave();
        // The preferences get the backup's bytes back, while the backup file keeps its inode.
        QCOMPARE(home.readPrimary(), backup);
        QCOMPARE(inodeOf(home.backupPath()), backupFile);
        // The legacy key, if one was set, is not removed when the notes come from the backup.
        QCOMPARE(preferences.string(PreferenceKey::NoteText),
                 legacyText.isNull() ? std::nullopt : std::optional(legacyText));
    } else if (expected == "legacy") {
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().title, QString("Untitled"));
        QCOMPARE(notes.first().text, legacyText);
        // A legacy note gets the title "Untitled" and automatic direction, whatever its text.
        QCOMPARE(notes.first().direction, NoteDirection::Auto);
        library->autosave().flushPendingSave();
        // Once the note is stored in both copies, the legacy key is gone.
        QCOMPARE(preferences.string(PreferenceKey::NoteText), std::nullopt);
        QCOMPARE(NoteListCodec::decode(home.readBackup()), notes);
        QCOMPARE(NoteListCodec::decode(*home.readPrimary()), notes);
    } else {
        QVERIFY(notes.isEmpty());
        library->autosave().flushPendingSave();
        QCOMPARE(home.readBackup(), backup); // loading wrote nothing
        // Neither the preferences file nor the primary may be created or replaced when there was
        // nothing to load.
        QCOMPARE(inodeOf(home.preferencesPath()), preferencesFile);
        QVERIFY(!QFileInfo::exists(home.primaryPath()));
    }
}

void TestNotesPersistence::keepsDamagedCopiesOnceBeforeOverwriting()
{
    TestHome home;
    const QByteArray damagedPrimary = "[{\"id\":\"truncat";
    const QByteArray damagedBackup = "not json at all";
    home.writePrimary(damagedPrimary);
    home.writeBackup(damagedBackup);

    // The returned library is a temporary and is destroyed at the end of this statement. The
    // second open below must not keep another pair, so exactly two kept copies are expected.
    home.openNotes(); // starts empty; a crash now would leave both damaged copies in place
    auto library = home.openNotes();
    QVERIFY(library->store().notes().isEmpty());

    const QStringList kept = damagedCopies(home);
    // One copy per damaged source; the name order puts the backup's copy first.
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept[0].startsWith("notes-damaged-backup-"));
    QVERIFY(kept[1].startsWith("notes-damaged-preferences-"));
    QFile backupCopy(home.supportDir() + "/" + kept[0]);
    QVERIFY(backupCopy.open(QIODevice::ReadOnly));
    QCOMPARE(backupCopy.readAll(), damagedBackup);
    QFile primaryCopy(home.supportDir() + "/" + kept[1]);
    QVERIFY(primaryCopy.open(QIODevice::ReadOnly));
    QCOMPARE(primaryCopy.readAll(), damagedPrimary);
    // The kept copy must be unreadable to group and others, like the notes themselves.
    QCOMPARE(primaryCopy.permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());

    const Note added = library->store().addNote();
    library->autosave().flushPendingSave();
    QCOMPARE(NoteListCodec::decode(home.readBackup()), QList<Note>{added});
    // The save that overwrote both damaged sources adds no further kept copies.
    QCOMPARE(damagedCopies(home), kept);
}

void TestNotesPersistence::keepsAPreferenceValueNotInTheFilesOwnForm_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("value"); // what follows "notes=" in the file
    QTest::addColumn<bool>("readable");    // the notes are read from it

    QList<Note> notes = someNotes(2, "kept");
    // The title holds the characters an INI writer may quote or escape (;, =, comma, backslash,
    // quotes, tab), so the two readable rows really test escaping.
    notes.first().title = "a;b=c, \\ \"d\" \t";
    const QByteArray json = NoteListCodec::encode(notes);
    QTest::newRow("untagged JSON") << json << json << true;
    // The same JSON as Qt's INI writer would store it, which must read as the same notes.
    QTest::newRow("Qt's INI form") << json << qtIniValue(json) << true;
    // A tagged value whose length field is not a number is unreadable, so the load starts empty.
    QTest::newRow("length not a number") << json << "@ByteArray:2x98:" + json << false;
    // A length of 10 covers fewer bytes than follow it, and that too makes the value unreadable.
    QTest::newRow("length short of the bytes") << json << "@ByteArray:10:" + json << false;
}

void TestNotesPersistence::keepsAPreferenceValueNotInTheFilesOwnForm()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, value);
    QFETCH(bool, readable);
    TestHome home;
    QVERIFY(QDir().mkpath(QFileInfo(home.preferencesPath()).path()));
    QFile file(home.preferencesPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The notes value sits between two unrelated keys, which must survive the rewrite unchanged.
    file.write("[General]\nappTheme=dark\nnotes=" + value + "\nwindowWidth=420.5\n");
    file.close();

    auto library = home.openNotes();
    QCOMPARE(library->store().notes(), readable ? *NoteListCodec::decode(json) : QList<Note>());
    library->store().addNote();
    library->autosave().flushPendingSave();
    const QList<Note> saved = library->store().notes();
    // The library is destroyed before the files are read back, so the checks run with no library
    // open.
    library.reset();

    // The value the file held is kept as it stood before the save rewrote the file.
    const QStringList kept = damagedCopies(home);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith("notes-damaged-preferences-"));
    QFile keptFile(home.supportDir() + "/" + kept.first());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    // Even a readable value is kept byte for byte when it was not in the file's own form, because
    // the save rewrites it.
    QCOMPARE(keptFile.readAll(), value);
    QCOMPARE(home.savedNotes(), saved);
    QCOMPARE(home.preferences().string(PreferenceKey::AppTheme), QString("dark"));
    QCOMPARE(home.preferences().number(PreferenceKey::WindowWidth), 420.5);
    // A restart loads what was saved and keeps no second copy of the value.
    QCOMPARE(home.openNotes()->store().notes(), saved);
    QCOMPARE(damagedCopies(home), kept);
}

void TestNotesPersistence::removesLegacyTextOnlyOnceStored()
{
    TestHome home;
    home.preferences().setString(PreferenceKey::NoteText, "only copy");
    std::unique_ptr<NotesLibrary> library;
    {
        // With the limit at 0 no file can grow, so the flush fails and the change stays pending.
        const FileSizeLimit diskFull(0);
        library = home.openNotes();
        QCOMPARE(library->store().notes().first().text, QString("only copy"));
        library->autosave().flushPendingSave();
        QVERIFY(library->autosave().hasUnsavedChanges());
    }
    // The limit is lifted here; the legacy text survives because no copy of the note was stored.
    QCOMPARE(home.preferences().string(PreferenceKey::NoteText), QString("only copy"));
    QVERIFY(!QFileInfo::exists(home.backupPath()));

    // The save tried again once there is room stores the note, and only then the text goes.
    library->autosave().flushPendingSave();
    QVERIFY(!library->autosave().hasUnsavedChanges());
    QCOMPARE(textIn(home.readBackup()), QString("only copy"));
    QCOMPARE(home.preferences().string(PreferenceKey::NoteText), std::nullopt);
}

void TestNotesPersistence::failedWriteLeavesThePreviousCopyWhole()
{
    TestHome home;
    auto library = home.openNotes();
    const Note note = library->store().addNote();
    library->autosave().flushPendingSave();
    const QByteArray saved = home.readBackup();
    const auto preferencesFile = [&home] {
        QFile file(home.preferencesPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray savedPreferences = preferencesFile();

    // 200000 characters are far more than the 4096-byte limit allows, so the following save must
    // fail partway.
    library->store().textBinding(note.id).write(QString(200000, QChar('x')));
    {
        const FileSizeLimit diskFull(4096);
        library->autosave().flushPendingSave();
    }
    QCOMPARE(home.readBackup(), saved);
    QCOMPARE(home.readPrimary(), saved);
    QCOMPARE(preferencesFile(), savedPreferences);
    // Listing hidden files too, only the journal and the backup remain: a failed write leaves no
    // partial or temporary file behind.
    QCOMPARE(QDir(home.supportDir()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"notes.journal", "notes.json"}));

    // A text small enough for the lifted limit saves normally afterwards.
    library->store().textBinding(note.id).write("fits");
    library->autosave().flushPendingSave();
    QCOMPARE(NoteListCodec::decode(home.readBackup())->first().text, QString("fits"));
}

void TestNotesPersistence::failedSaveStaysPendingAndIsRetried_data()
{
    // Which folder is filled: "notes", "preferences" or "both".
    QTest::addColumn<QString>("fullDisk");
    // Whether the saves are made by a pause in typing or by quitting.
    QTest::addColumn<bool>("pause");
    QTest::newRow("notes folder full, quitting") << "notes" << false;
    // The journal lives in the notes folder: with only the preferences full, appends succeed, and
    // quitting writes no copy.
    QTest::newRow("preferences folder full, quitting") << "preferences" << false;
    QTest::newRow("both full, quitting") << "both" << false;
    QTest::newRow("notes folder full, a pause in typing") << "notes" << true;
    QTest::newRow("both full, a pause in typing") << "both" << true;
}

void TestNotesPersistence::failedSaveStaysPendingAndIsRetried()
{
    QFETCH(QString, fullDisk);
    QFETCH(bool, pause);
    TestHome home;
    FullDisks disks(home, fullDisk);
    if (!disks.isMounted())
        QSKIP("mounting a small disk needs root or a user namespace, refused here");

    // Only the retries, and the pauses where asked for, save by themselves here.
    auto library = home.openNotes({pause ? 10ms : 1h, 1h, 50ms});
    // With pauses, the test waits (QTRY_VERIFY polls for up to five seconds) until the autosave
    // itself reports a failure; otherwise it flushes directly.
    const auto save = [&library, pause] {
        if (pause)
            QTRY_VERIFY(!library->autosave().saveFailure().isEmpty());
        else
            library->autosave().flushPendingSave();
    };
    const Note note = library->store().addNote();
    library->autosave().flushPendingSave();
    QVERIFY(!library->autosave().hasUnsavedChanges());
    // The spy is attached only after the last good save, so it counts just the failure and its
    // clearing.
    QSignalSpy failureChanged(&library->autosave(), &NotesAutosave::saveFailureChanged);

    disks.fill();
    // More than the room a full disk may still have in the last block of a file.
    const QString typed = "typed while the disk was full " + QString(8192, 'x');
    library->store().textBinding(note.id).write(typed);
    save();
    // With only the preferences full, the change still reaches the journal and is counted as
    // saved.
    if (fullDisk == "preferences") {
        QVERIFY(!library->autosave().hasUnsavedChanges());
        QCOMPARE(home.savedNotes().first().text, typed);
        return;
    }
    // The message carries the system's ENOSPC text.
    QVERIFY(library->autosave().saveFailure().contains("No space left on device"));
    QVERIFY(library->autosave().hasUnsavedChanges());
    // Another failing save within the same spell is not announced again (the count below).
    library->store().textBinding(note.id).write(typed + ", and more");
    save();
    QCOMPARE(failureChanged.size(), 1);

    // Once there is room again, the change is saved without any further edit.
    disks.free();
    // Polls until a retry succeeds on its own, with no new edit.
    QTRY_VERIFY(!library->autosave().hasUnsavedChanges());
    // The second emission is the failure being cleared.
    QCOMPARE(failureChanged.size(), 2);
    QVERIFY(library->autosave().saveFailure().isEmpty());
    QCOMPARE(home.savedNotes().first().text, typed + ", and more");
    // The retries are compactions: they write both copies whole.
    if (!pause) {
        // Only quitting saves are checked for whole copies; after pauses the primary may still lag
        // behind the journal.
        QCOMPARE(textIn(home.readPrimary()), typed + ", and more");
        QCOMPARE(home.readPrimary(), home.readBackup());
    }
}

void TestNotesPersistence::newerCopyIsLoadedAndTheOtherKeptAside_data()
{
    // "none", "preferences", "notes" or "crash", which writes only the preference copy.
    QTest::addColumn<QString>("failedWrite");    // which copy the last save could not write
    QTest::addColumn<QString>("supersededText"); // what the copy kept aside holds; empty: none
    QTest::newRow("both written") << "none"
                                  << "";
    QTest::newRow("preference copy not written") << "preferences"
                                                 << "old";
    QTest::newRow("backup not written") << "notes"
                                        << "old";
    QTest::newRow("crash between the two writes") << "crash"
                                                  << "old";
}

void TestNotesPersistence::newerCopyIsLoadedAndTheOtherKeptAside()
{
    QFETCH(QString, failedWrite);
    QFETCH(QString, supersededText);
    TestHome home;
    // Only the two failing-write rows fill a disk; "none" and "crash" pass "neither".
    FullDisks disks(home,
                    failedWrite == "none" || failedWrite == "crash" ? "neither" : failedWrite);
    if (!disks.isMounted())
        QSKIP("mounting a small disk needs root or a user namespace, refused here");
    {
        auto library = home.openNotes();
        const Note note = library->store().addNote();
        library->store().textBinding(note.id).write("old");
        library->autosave().flushPendingSave();
        disks.fill();
        if (failedWrite == "crash") {
            // The first write of the next save made it, the second did not.
            Note newer = note;
            newer.text = "new";
            // The preference copy alone gets text "new" with a savedAtUs one greater than the
            // stored one, making it the newer copy while the backup still holds "old".
            QVERIFY(!home.preferences().storeNotes(
                NoteListCodec::encode({newer}), *home.preferences().storedNotes().savedAtUs + 1));
        } else {
            // Saved into the journal, then written whole into both copies.
            library->store().textBinding(note.id).write("new");
            library->autosave().flushPendingSave();
            // Forces a whole write of both copies and waits for it. When one folder is full that
            // write fails, so the change stays unsaved.
            library->storage().compact(library->store().notes(), {}, 0);
            library->storage().waitUntilIdle();
            QCOMPARE(library->autosave().hasUnsavedChanges(), failedWrite != "none");
        }
    }

    // Restarted with the disk still full: the newest notes come back, and nothing is overwritten.
    const QByteArray backupBefore = home.readBackup();
    auto library = home.openNotes();
    QCOMPARE(library->store().notes().size(), 1);
    // Whichever copy holds the newer save is the one loaded.
    QCOMPARE(library->store().notes().first().text, QString("new"));
    library->autosave().flushPendingSave();
    if (failedWrite == "notes")
        QCOMPARE(home.readBackup(), backupBefore);

    disks.free();
    library->autosave().flushPendingSave();
    QVERIFY(!library->autosave().hasUnsavedChanges());
    QCOMPARE(textIn(home.readPrimary()), QString("new"));
    // Once room returns, both copies hold the same bytes.
    QCOMPARE(home.readBackup(), *home.readPrimary());
    const QStringList superseded = supersededCopies(home);
    // The older of two differing copies is kept aside once; the "none" row has nothing to keep.
    QCOMPARE(superseded.size(), supersededText.isEmpty() ? 0 : 1);
    if (!superseded.isEmpty()) {
        QFile kept(home.supportDir() + "/" + superseded.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(textIn(kept.readAll()), supersededText);
    }
    // Kept once: the next start finds both copies alike.
    library.reset();
    // A temporary library opened and flushed; since both copies now agree, no second superseded
    // copy appears.
    home.openNotes()->autosave().flushPendingSave();
    QCOMPARE(supersededCopies(home), superseded);
}

void TestNotesPersistence::filesArePrivate()
{
    TestHome home;
    auto library = home.openNotes();
    library->store().addNote();
    home.preferences().setNumber(PreferenceKey::WindowWidth, 500);
    library->autosave().flushPendingSave();

    const auto mode = [](const QString &path) {
        struct stat info;
        // Only the permission bits are compared. A failed stat gives 0, so a missing file fails
        // its check.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
    };
    // Folders are owner-only (0700) and files owner read/write (0600), for both the support and
    // the preferences locations.
    QCOMPARE(mode(home.supportDir()), 0700u);
    QCOMPARE(mode(home.backupPath()), 0600u);
    QCOMPARE(mode(QFileInfo(home.preferencesPath()).path()), 0700u);
    QCOMPARE(mode(home.preferencesPath()), 0600u);
    QCOMPARE(mode(home.primaryPath()), 0600u);
}

void TestNotesPersistence::preferencesAreSharedAndWrittenOffTheCallingThread()
{
    TestHome home;
    {
        Preferences preferences = home.preferences();
        // Saves an empty list with a save time of 7, checked after the restart below.
        QVERIFY(!preferences.storeNotes("[]", 7));
        // A separate handle on another thread writes the same file; after the join, the width must
        // be visible to every handle.
        std::thread other([&home] {
            Preferences(home.preferencesPath()).setNumber(PreferenceKey::WindowWidth, 420.5);
        });
        other.join();

        // While the writer is busy, setting values touches no file, and every handle reads them.
        const auto writer = std::make_shared<BackgroundWriter>();
        preferences.setWriter(writer);
        std::promise<void> release;
        // The writer's first task blocks until `release` is set, so none of the following sets can
        // reach the file yet.
        writer->schedule([done = release.get_future().share()] { done.wait(); });
        const quint64 file = inodeOf(home.preferencesPath());
        preferences.setString(PreferenceKey::AppTheme, "dark, or not");
        preferences.setString(PreferenceKey::NoteText, "legacy");
        preferences.remove(PreferenceKey::NoteText);
        // A hundred sets in a row; only the last value, 400, must reach the file.
        for (int width = 300; width <= 400; ++width)
            preferences.setNumber(PreferenceKey::WindowHeight, width);
        // The unchanged inode shows that the file was not rewritten while the writer was blocked.
        QCOMPARE(inodeOf(home.preferencesPath()), file);
        QCOMPARE(home.preferences().number(PreferenceKey::WindowWidth), 420.5);
        QCOMPARE(home.preferences().string(PreferenceKey::AppTheme), QString("dark, or not"));
        // A key that is missing or holds another kind reads as nothing (numbers as 0).
        QCOMPARE(preferences.string(PreferenceKey::NoteText), std::nullopt);
        QCOMPARE(preferences.string(PreferenceKey::Notes), std::nullopt);
        // A number read from a string key gives 0.0, not a parse of the text.
        QCOMPARE(preferences.number(PreferenceKey::AppTheme), 0.0);
        // Unblocks the writer; leaving the scope then waits for all the queued writes.
        release.set_value();
    } // the last handle waits for its writes

    const Preferences restarted = home.preferences();
    QCOMPARE(restarted.storedNotes().bytes, QByteArray("[]"));
    QCOMPARE(restarted.storedNotes().savedAtUs, 7);
    QCOMPARE(restarted.number(PreferenceKey::WindowWidth), 420.5);
    // Only the last of the height values was stored.
    QCOMPARE(restarted.number(PreferenceKey::WindowHeight), 400.0);
    QCOMPARE(restarted.string(PreferenceKey::AppTheme), QString("dark, or not"));
    QCOMPARE(restarted.string(PreferenceKey::NoteText), std::nullopt);
}

// The notes' writer writes the preferences too, so that waiting for the notes as the app ends
// also waits for a value set just before (the window's size, as the app quits).
void TestNotesPersistence::flushingTheNotesWaitsForThePreferencesToo()
{
    TestHome home;
    const auto library = home.openNotes();
    // Set on a separate handle just before the flush; the flush has to cover it.
    home.preferences().setNumber(PreferenceKey::WindowWidth, 512);
    library->autosave().flushPendingSave();
    QFile file(home.preferencesPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read with the format's own parser, straight from the file, after the flush returns.
    QCOMPARE(PreferencesFormat::parse(file.readAll()).value("windowWidth").toDouble(), 512.0);
}

void TestNotesPersistence::preferencesFormatRoundTripsAndReadsDamagedFiles()
{
    // The notes bytes contain a NUL, a newline, a carriage return, '@' and '='. The explicit
    // length 12 keeps the bytes after the NUL.
    const PreferencesFormat::Values values{
        {"notes", QByteArray("[\"a\nb\"]\0@\r\n=", 12)},
        {"noteText", QString::fromUtf8("two\nlines and עברית")},
        {"appTheme", QString("dark")},
        {"defaultWindowSize", QString("@ByteArray:3:abc")},
        {"windowHeight", QString(" padded ")},
        {"windowWidth", 420.5},
    };
    const PreferencesFormat::Values read =
        PreferencesFormat::parse(PreferencesFormat::serialize(values));
    QCOMPARE(read.value("notes"), values.value("notes"));
    QCOMPARE(read.value("noteText"), values.value("noteText"));
    QCOMPARE(read.value("appTheme"), values.value("appTheme"));
    QCOMPARE(read.value("defaultWindowSize"), values.value("defaultWindowSize"));
    QCOMPARE(read.value("windowHeight"), values.value("windowHeight"));
    QCOMPARE(read.value("windowWidth").toDouble(), 420.5);

    // A value cut short keeps the bytes that are there, for its reader to reject; lines that
    // are not values are passed over.
    const PreferencesFormat::Values damaged = PreferencesFormat::parse(
        "[General]\r\ngarbage\r\nappTheme=light\r\nnotes=@ByteArray:99999999999:[{\"i");
    QCOMPARE(damaged.value("appTheme"), QVariant(QString("light")));
    QCOMPARE(damaged.value("notes"), QVariant(QByteArray("[{\"i")));
    QCOMPARE(damaged.size(), 2);

    // Qt's own INI form of a byte array reads as its bytes, whatever Qt escaped in them; it and
    // text that is not UTF-8 are also given as the file holds them, since writing changes them.
    const char bytes[] = "\0"
                         "1\x01\x7F\xFF\a\b\f\n\r\t\v \"q\" \\ ;,= \xD7\xA9 )";
    // sizeof minus one drops the literal's terminating NUL but keeps the leading one.
    const QByteArray escaped(bytes, sizeof(bytes) - 1);
    QMap<QString, QByteArray> asWritten;
    const PreferencesFormat::Values qt = PreferencesFormat::parse(
        "[General]\nnotes=" + qtIniValue(escaped) + "\nappTheme=\xFF\n", &asWritten);
    QCOMPARE(qt.value("notes"), QVariant(escaped));
    QCOMPARE(asWritten.value("notes"), qtIniValue(escaped));
    QCOMPARE(asWritten.value("appTheme"), QByteArray("\xFF"));
    // Exactly those two raw values are reported.
    QCOMPARE(asWritten.size(), 2);
}

void TestNotesPersistence::storedTextKeepsALeadingZeroWidthNoBreakSpace()
{
    // U+FEFF, which a reader could take for a byte-order mark, is placed at the start of every
    // title and text.
    const QChar mark(0xFEFF);
    // A lone mark, a mark before a word, and two marks.
    const QStringList values{QString(mark), mark + QString("word"), QString(2, mark)};
    TestHome home;
    QList<Note> saved;
    {
        auto library = home.openNotes();
        for (const QString &value : values) {
            const Note note = library->store().addNote();
            library->store().titleBinding(note.id).write(value);
            library->store().textBinding(note.id).write(value);
        }
        library->autosave().flushPendingSave();
        saved = library->store().notes();
    }
    QCOMPARE(home.openNotes()->store().notes(), saved); // from the preference copy
    // With the primary deleted, the next open has to read the same notes from the backup.
    QVERIFY(QFile::remove(home.primaryPath()));
    QCOMPARE(home.openNotes()->store().notes(), saved); // from the backup

    // Text among the other preferences, bare and behind its length: the legacy note's.
    for (const QString &legacyText : {QString(2, mark) + "old", mark + QString("two\nlines")}) {
        TestHome legacy;
        legacy.preferences().setString(PreferenceKey::NoteText, legacyText);
        QCOMPARE(legacy.openNotes()->store().notes().first().text, legacyText);
    }
}

namespace {
// Five notes whose identifiers end in their position.
QList<Note> fiveNotes()
{
    QList<Note> notes;
    for (int i = 0; i < 5; ++i)
        notes.append(Note{QUuid(QString("1B4E28BA-2FA1-11D2-883F-0016D3CCA42%1").arg(i)),
                          QString("note %1").arg(i), QString(), NoteDirection::Auto});
    return notes;
}
} // namespace

void TestNotesPersistence::startSelectsTheRememberedNote_data()
{
    QTest::addColumn<QString>("remembered"); // null: nothing remembered
    QTest::addColumn<int>("expected");       // the position of the note selected at start

    // Ending in 2 selects position 2. An id not in the list, text that is no UUID, and no value
    // all fall back to position 0.
    QTest::newRow("the remembered note") << "1B4E28BA-2FA1-11D2-883F-0016D3CCA422" << 2;
    QTest::newRow("a note deleted since") << "1B4E28BA-2FA1-11D2-883F-0016D3CCA427" << 0;
    QTest::newRow("not an identifier") << "note 2" << 0;
    QTest::newRow("nothing remembered") << QString() << 0;
}

void TestNotesPersistence::startSelectsTheRememberedNote()
{
    QFETCH(QString, remembered);
    QFETCH(int, expected);

    TestHome home;
    const QList<Note> notes = fiveNotes();
    if (!remembered.isNull())
        home.writePreference("selectedNote", remembered);
    home.writePrimary(NoteListCodec::encode(notes));
    QCOMPARE(home.openNotes()->store().selectedID(), notes[expected].id);
}

// Selecting is no change of the notes: it saves none, and the notes' stored form never holds it.
void TestNotesPersistence::selectionIsRememberedApartFromTheNotes()
{
    TestHome home;
    const QList<Note> notes = fiveNotes();
    // The same notes go into the primary and the backup, so a load finds both copies alike.
    home.writePrimary(NoteListCodec::encode(notes), 1);
    home.writeBackup(NoteListCodec::encode(notes));
    const auto library = home.openNotes();
    NotesStore &store = library->store();
    // A missing journal reads as empty bytes, which can still be compared.
    const auto journal = [&home] {
        QFile file(home.journalPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Snapshots are taken after a flush, so anything opening the library wrote is already in them.
    library->autosave().flushPendingSave();
    const std::optional<QByteArray> primary = home.readPrimary();
    const QByteArray backup = home.readBackup();
    const QByteArray journaled = journal();

    store.setSelectedID(notes[3].id);
    // The selection is readable at once through another handle, in the uppercase, brace-free UUID
    // form.
    QCOMPARE(home.preferences().string(PreferenceKey::SelectedNote),
             QString("1B4E28BA-2FA1-11D2-883F-0016D3CCA423"));
    QVERIFY(!library->autosave().hasUnsavedChanges());
    library->autosave().flushPendingSave();
    QCOMPARE(home.storedPreference("selectedNote"),
             QVariant("1B4E28BA-2FA1-11D2-883F-0016D3CCA423"));
    QCOMPARE(home.readPrimary(), primary);
    QCOMPARE(home.readBackup(), backup);
    // Neither copy nor the journal changes because of a selection.
    QCOMPARE(journal(), journaled);

    // Deleting the selected note selects the first one, and that is remembered.
    store.deleteNote(notes[3].id);
    // The replacement selection, the first note, is stored as well.
    QCOMPARE(home.preferences().string(PreferenceKey::SelectedNote),
             QString("1B4E28BA-2FA1-11D2-883F-0016D3CCA420"));
    store.setSelectedID(std::nullopt);
    library->autosave().flushPendingSave();
    // Clearing the selection removes the stored key instead of storing an empty value.
    QVERIFY(!home.storedPreference("selectedNote").isValid());
}

// GUI-less main with QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestNotesPersistence)
#include "tst_NotesPersistence.moc"
