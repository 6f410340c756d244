/*
 * Plants a FIFO, a folder, a symbolic link, a read-only file or a file with no access where the
 * journal, the backup or the primary notes file belongs, and then opens the notes through
 * TestHome. Each data row names the file, the kind of thing put there, the text the start's single
 * load problem must contain, and whether saves must fail until the test mends the file. The test
 * seeds the primary file and the backup with the same two notes, opens the library while modesBind
 * is held, and types into a note. It then waits for autosave to settle and checks four things: the
 * saved notes match, the path holds a regular file, a link's target is untouched, and an
 * unreadable file's old bytes survive in one kept copy.
 */
#include "FileModesBindRoot.h"
#include "NoteListCodec.h"
#include "NotesJournal.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

using namespace std::chrono_literals;

// What stands where a stored file belongs is not always a file the user can read and write: a
// FIFO, a folder, a link, a file of the wrong mode. A start never waits on one, says which file and
// why, loads what it can, and nothing is lost or written through a link.
class TestStoredFileKinds : public QObject {
    Q_OBJECT

private slots:
    void startGoesOnAndSavesReachTheDisk_data();
    void startGoesOnAndSavesReachTheDisk();
};

namespace {

constexpr NotesAutosave::Delays quick{10ms, 1h, 50ms};
// A time stamp in microseconds: the backup's modification time takes it divided by 1000, as the
// milliseconds QDateTime expects, and the journal's expected content is started from it.
constexpr qint64 savedAt = 1'700'000'000'000'000;

// An empty array stands for both an empty file and one that cannot be opened, which lets the
// no-access backup compare equal to QByteArray() while modesBind is held.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat rather than stat, so a symbolic link at the path counts as not regular even when its
// target is a regular file.
bool isRegularFile(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void TestStoredFileKinds::startGoesOnAndSavesReachTheDisk_data()
{
    QTest::addColumn<QString>("file"); // "journal", "backup" or "preferences" (its notes file)
    QTest::addColumn<QString>("kind");
    // What the start says about the file.
    QTest::addColumn<QString>("problem");
    // Saves fail, naming the file, until it is mended.
    QTest::addColumn<bool>("failsUntilMended");

    const auto row = [](const char *name, const char *file, const char *kind, const char *problem,
                        bool failsUntilMended) {
        QTest::newRow(name) << QString(file) << QString(kind) << QString(problem)
                            << failsUntilMended;
    };
    // FIFOs and links must not stop saves; folders and bad modes make saves fail until the file is
    // mended.
    row("FIFO at the journal", "journal", "fifo", "not a regular file", false);
    row("FIFO at the backup", "backup", "fifo", "not a regular file", false);
    row("FIFO at the preference copy", "preferences", "fifo", "not a regular file", false);
    row("folder at the journal", "journal", "folder", "it is a folder", true);
    row("link at the journal", "journal", "link", "symbolic link", false);
    // A read-only journal can still be read, so the start reports no problem; only its saves fail.
    row("journal that cannot be written", "journal", "read-only", "", true);
    row("journal that cannot be read", "journal", "no access", "Permission denied", true);
    row("backup that cannot be read", "backup", "no access", "Permission denied", true);
    row("preference copy that cannot be read", "preferences", "no access", "Permission denied",
        true);
}

void TestStoredFileKinds::startGoesOnAndSavesReachTheDisk()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QFETCH(bool, failsUntilMended);

    TestHome home;
    const QList<Note> stored = {Note::untitled("first"), Note::untitled("second")};
    home.writePrimaryFile(NoteListCodec::encode(stored), savedAt);
    home.writeBackup(NoteListCodec::encode(stored));
    QFile backup(home.backupPath());
    QVERIFY(backup.open(QIODevice::ReadWrite));
    QVERIFY(backup.setFileTime(QDateTime::fromMSecsSinceEpoch(savedAt / 1000, Qt::UTC),
                               QFileDevice::FileModificationTime));
    backup.close();
    // The "preferences" rows act on the primary notes file.
    const QString path = file == "journal"  ? home.journalPath()
                         : file == "backup" ? home.backupPath()
                                            : home.primaryPath();
    // What a readable file at the path would hold: a freshly started journal, or the encoded notes
    // for the backup and primary files. It is written for the mode rows and later expected in the
    // kept copy.
    const QByteArray held =
        file == "journal" ? NotesJournal::start(savedAt) : NoteListCodec::encode(stored);
    // Removed first so that mkfifo, mkdir and link find nothing already at the path.
    QFile::remove(path);
    const QString elsewhere = home.path() + "/elsewhere";
    const QByteArray notYours = "a file the journal's name leads to";
    const QByteArray encodedPath = QFile::encodeName(path);
    if (kind == "fifo") {
        // Opening a FIFO for reading blocks until a writer comes, which is why a start that waited
        // on it would hang.
        QCOMPARE(::mkfifo(encodedPath.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "link") {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write(notYours);
        target.close();
        QVERIFY(QFile::link(elsewhere, path));
    } else {
        QFile stand(path);
        QVERIFY(stand.open(QIODevice::WriteOnly));
        stand.write(held);
        stand.close();
        // Mode 0400 keeps the file readable but not writable; 0 leaves no access at all.
        QCOMPARE(::chmod(encodedPath.constData(), kind == "read-only" ? 0400 : 0), 0);
    }

    std::optional<FileModesBindRoot> modesBind(std::in_place);
    auto library = home.openNotes(quick);
    NotesStore &store = library->store();
    // Every row must still load both notes from whatever files remain readable.
    QCOMPARE(store.notes(), stored);
    if (problem.isEmpty()) {
        QVERIFY(library->storage().loadProblems().isEmpty());
    } else {
        QCOMPARE(library->storage().loadProblems().size(), 1);
        const QString said = library->storage().loadProblems().first();
        QVERIFY2(said.contains(path) && said.contains(problem), qPrintable(said));
    }

    // A failure may be mended by the next try on its own: the first one said is what counts.
    NotesAutosave &autosave = library->autosave();
    QString firstFailure = autosave.saveFailure();
    // Only the first non-empty failure is recorded, since a later attempt may clear the message.
    connect(&autosave, &NotesAutosave::saveFailureChanged, this, [&] {
        if (firstFailure.isEmpty())
            firstFailure = autosave.saveFailure();
    });
    // The edit gives autosave something to write.
    store.textBinding(store.notes().first().id).write("typed after the start");
    if (failsUntilMended) {
        QTRY_VERIFY(!firstFailure.isEmpty());
        // For the journal only its file name is expected in the message; other files are named by
        // full path.
        const QString name = file == "journal" ? "notes.journal" : path;
        QVERIFY2(firstFailure.contains(name), qPrintable(firstFailure));
        if (kind == "no access" && file == "backup") {
            // While modesBind is held the test cannot read the backup, yet once it is reset the
            // held bytes read back unchanged.
            QCOMPARE(readFile(path), QByteArray());
            modesBind.reset();
            QCOMPARE(readFile(path), held);
        }
        modesBind.reset();
        if (kind == "folder")
            QVERIFY(QDir(path).removeRecursively());
        else
            QCOMPARE(::chmod(encodedPath.constData(), 0600), 0);
    }
    // Waits until autosave has written the edit, after any mending.
    QTRY_VERIFY(!autosave.hasUnsavedChanges());
    modesBind.reset();
    QCOMPARE(home.savedNotes(), store.notes());
    QVERIFY(isRegularFile(path));
    if (kind == "link")
        QCOMPARE(readFile(elsewhere), notYours);
    // What could not be read at start is kept once it can be, before it is replaced.
    if (kind == "no access") {
        // Exactly one file matching notes-*-* must appear in the support folder, holding the
        // unreadable file's old bytes.
        const QStringList kept = QDir(home.supportDir()).entryList({"notes-*-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(home.supportDir() + "/" + kept.first()), held);
    }
}

QTEST_GUILESS_MAIN(TestStoredFileKinds)
#include "tst_StoredFileKinds.moc"
