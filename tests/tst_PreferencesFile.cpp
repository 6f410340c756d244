#include "BackgroundWriter.h"
#include "NoteListCodec.h"
#include "PreferencesFormat.h"
#include "PrivateFiles.h"
#include "Settings.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

using namespace std::chrono_literals;

// The preferences file and the notes file beside it: what a setting change writes, how the notes
// that earlier versions kept among the preferences move into their own file, and how both files
// are read.
class TestPreferencesFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void settingChangeWritesOnlyTheSmallValues_data();
    void settingChangeWritesOnlyTheSmallValues();
    void notesMoveIntoTheirOwnFileOnce_data();
    void notesMoveIntoTheirOwnFileOnce();
    void notesWithoutASaveTimeMoveWithTheNextSave();
    void valueNotInTheFilesOwnFormStaysUntilKeptAside_data();
    void valueNotInTheFilesOwnFormStaysUntilKeptAside();
    void notesFileComesFirst();
    void readingNeverWaitsOnAFifo_data();
    void readingNeverWaitsOnAFifo();
    void valuesAreWrittenBackAsTheyStood_data();
    void valuesAreWrittenBackAsTheyStood();

private:
    // 10,000 notes of about 1 KB in the stored form.
    QByteArray m_collection;
};

namespace {

QList<Note> someNotes(int count, qsizetype textLength, const QString &tag)
{
    QList<Note> notes;
    for (int i = 0; i < count; ++i)
        notes.append(
            Note{QUuid::createUuid(), QString("%1 %2").arg(tag).arg(i),
                 QString::fromUtf8("نص %1 ").arg(i) + QString(textLength, QChar(u'a' + i % 26)),
                 NoteDirection::Auto});
    return notes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The values the preferences file holds now.
PreferencesFormat::Values valuesIn(const TestHome &home)
{
    return PreferencesFormat::parse(readFile(home.preferencesPath()));
}

// What this process has handed to the system to write so far, in bytes; -1 when it is not counted.
qint64 bytesWrittenSoFar()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.sliced(6).trimmed().toLongLong();
    }
    return -1;
}

QStringList keptCopies(const TestHome &home)
{
    return QDir(home.supportDir())
        .entryList({"notes-damaged-*", "notes-superseded-*"}, QDir::Files, QDir::Name);
}

// Sets a value before any notes are opened, on a writer of the test's own, and waits for the file.
void setBeforeOpening(const TestHome &home, PreferenceKey key, double value)
{
    Preferences preferences = home.preferences();
    const auto writer = std::make_shared<BackgroundWriter>();
    preferences.setWriter(writer);
    preferences.setNumber(key, value);
    writer->waitUntilIdle();
}

// The value Qt's own INI writer gives `bytes` under "notes", as it stands on its line.
QByteArray qtIniValue(const QByteArray &bytes)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("qt.conf");
    QSettings(path, QSettings::IniFormat).setValue("notes", bytes);
    for (const QByteArray &line : readFile(path).split('\n')) {
        if (line.startsWith("notes="))
            return line.sliced(6);
    }
    return {};
}

// The kind of file and its permissions, or 0 when it is missing.
mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

const QByteArray smallValues = "[General]\nappTheme=dark\ndefaultWindowSize=large\n"
                               "shortcutNewNote=Ctrl+Alt+J\nwindowWidth=420.5\n";

void verifySmallValuesKept(const PreferencesFormat::Values &values)
{
    QCOMPARE(values.value("appTheme").toString(), QString("dark"));
    QCOMPARE(values.value("defaultWindowSize").toString(), QString("large"));
    QCOMPARE(values.value("shortcutNewNote").toString(), QString("Ctrl+Alt+J"));
    QCOMPARE(values.value("windowWidth").toDouble(), 420.5);
    QVERIFY(!values.contains("notes"));
    QVERIFY(!values.contains("notesSavedAt"));
}

// The notes saved and then written whole into both copies, as the compaction that follows a
// long enough journal writes them.
void writeCopiesWhole(NotesLibrary &library)
{
    library.autosave().flushPendingSave();
    library.storage().compact(library.store().notes(), {}, 0);
    library.storage().waitUntilIdle();
}

} // namespace

void TestPreferencesFile::initTestCase()
{
    m_collection = NoteListCodec::encode(someNotes(10'000, 1'000, "stored"));
    QVERIFY(m_collection.size() > 10'000'000);
}

void TestPreferencesFile::settingChangeWritesOnlyTheSmallValues_data()
{
    QTest::addColumn<QString>("key"); // as the file names it
    QTest::addColumn<QString>("stored");

    QTest::newRow("window width") << "windowWidth"
                                  << "812";
    QTest::newRow("window height") << "windowHeight"
                                   << "634";
    QTest::newRow("theme") << "appTheme"
                           << "light";
    QTest::newRow("default window size") << "defaultWindowSize"
                                         << "extraLarge";
    QTest::newRow("global key set") << "shortcutQuickSwitcher"
                                    << "Ctrl+Alt+K";
    QTest::newRow("global key cleared") << "shortcutShowOrHideNotes"
                                        << "";
}

void TestPreferencesFile::settingChangeWritesOnlyTheSmallValues()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    TestHome home;
    writeFile(home.preferencesPath(), smallValues);
    home.writePrimaryFile(m_collection, 1'700'000'000'000'000);
    home.writeBackup(m_collection);
    auto library = home.openNotes();
    QCOMPARE(library->store().notes().size(), 10'000);
    library->autosave().flushPendingSave(); // what loading writes (the journal started)
    Settings settings(home.preferences());
    Preferences preferences = home.preferences();
    const quint64 notesFile = inodeOf(home.primaryPath());

    const qint64 before = bytesWrittenSoFar();
    if (before < 0)
        QSKIP("the system does not count the bytes this process writes");
    if (key == "windowWidth")
        preferences.setNumber(PreferenceKey::WindowWidth, 812);
    else if (key == "windowHeight")
        preferences.setNumber(PreferenceKey::WindowHeight, 634);
    else if (key == "appTheme")
        settings.setTheme(AppTheme::Light);
    else if (key == "defaultWindowSize")
        settings.setDefaultWindowSize(WindowSizePreset::ExtraLarge);
    else if (key == "shortcutQuickSwitcher")
        settings.setGlobalShortcut(LaunchAction::QuickSwitcher, "Ctrl+Alt+K");
    else
        settings.setGlobalShortcut(LaunchAction::Toggle, "");
    // The preferences are written on the notes' writer: this waits for them too.
    library->autosave().flushPendingSave();
    const qint64 written = bytesWrittenSoFar() - before;

    QVERIFY2(written <= 4096, qPrintable(QString("%1 bytes written").arg(written)));
    const PreferencesFormat::Values values = valuesIn(home);
    QCOMPARE(values.value(key).toString(), stored);
    QVERIFY(!values.contains("notes"));
    QCOMPARE(inodeOf(home.primaryPath()), notesFile);
}

void TestPreferencesFile::notesMoveIntoTheirOwnFileOnce_data()
{
    QTest::addColumn<QString>("moved"); // by what
    QTest::newRow("a setting changed before the notes are opened") << "setting first";
    QTest::newRow("a setting changed") << "setting";
    QTest::newRow("a save") << "save";
}

void TestPreferencesFile::notesMoveIntoTheirOwnFileOnce()
{
    QFETCH(QString, moved);
    TestHome home;
    const QList<Note> notes = someNotes(3, 20, "kept");
    const QByteArray stored = NoteListCodec::encode(notes);
    const qint64 savedAt = 1'600'000'000'123'456;
    writeFile(home.preferencesPath(), smallValues);
    home.writePrimary(stored, savedAt);

    if (moved == "setting first")
        setBeforeOpening(home, PreferenceKey::WindowHeight, 600);
    QList<Note> saved;
    {
        auto library = home.openNotes();
        QCOMPARE(library->store().notes(), notes);
        if (moved == "setting")
            home.preferences().setNumber(PreferenceKey::WindowHeight, 600);
        else if (moved == "save")
            library->store().textBinding(notes.first().id).write("saved after the move");
        library->autosave().flushPendingSave();
        if (moved == "save")
            writeCopiesWhole(*library);
        saved = library->store().notes();
    }

    const std::optional<qint64> notesFileTime =
        PrivateFiles::modificationTimeUs(home.primaryPath());
    if (moved == "save") {
        QCOMPARE(NoteListCodec::decode(readFile(home.primaryPath())), saved);
        QVERIFY(notesFileTime > savedAt);
    } else {
        QCOMPARE(readFile(home.primaryPath()), stored);
        QCOMPARE(notesFileTime, savedAt);
        QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);
    }
    QCOMPARE(modeOf(home.primaryPath()), mode_t(S_IFREG | 0600));
    verifySmallValuesKept(valuesIn(home));

    QCOMPARE(home.openNotes()->store().notes(), saved);
    QVERIFY(keptCopies(home).isEmpty());
}

// The first versions wrote no save time: such notes, put in a file of their own, would take a time
// they do not have, so they stay in the preferences file until the storage writes the notes.
void TestPreferencesFile::notesWithoutASaveTimeMoveWithTheNextSave()
{
    TestHome home;
    const QList<Note> notes = someNotes(2, 20, "old");
    writeFile(home.preferencesPath(), smallValues);
    home.writePrimary(NoteListCodec::encode(notes));

    auto library = home.openNotes();
    QCOMPARE(library->store().notes(), notes);
    home.preferences().setNumber(PreferenceKey::WindowHeight, 600);
    library->autosave().flushPendingSave();
    QVERIFY(!QFileInfo::exists(home.primaryPath()));
    QCOMPARE(valuesIn(home).value("notes").toByteArray(), NoteListCodec::encode(notes));
    QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);

    library->store().textBinding(notes.first().id).write("saved");
    library->autosave().flushPendingSave();
    writeCopiesWhole(*library);
    const QList<Note> saved = library->store().notes();
    library.reset();
    QCOMPARE(NoteListCodec::decode(readFile(home.primaryPath())), saved);
    verifySmallValuesKept(valuesIn(home));
    QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);
    QCOMPARE(home.openNotes()->store().notes(), saved);
}

void TestPreferencesFile::valueNotInTheFilesOwnFormStaysUntilKeptAside_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("value"); // what follows "notes=" in the file
    QTest::addColumn<bool>("readable");    // the notes are read from it

    QList<Note> notes = someNotes(2, 10, "kept");
    notes.first().title = "a;b=c, \\ \"d\" \t";
    const QByteArray json = NoteListCodec::encode(notes);
    QTest::newRow("untagged JSON") << json << json << true;
    QTest::newRow("Qt's INI form") << json << qtIniValue(json) << true;
    QTest::newRow("length not a number") << json << "@ByteArray:2x98:" + json << false;
    QTest::newRow("length short of the bytes") << json << "@ByteArray:10:" + json << false;
    QTest::newRow("text not UTF-8") << json << QByteArray("[{\"title\":\"\xFF\xFE\"}]") << false;
}

// A value the storage keeps aside as it stands: a setting change before the storage has kept it
// writes it back unchanged rather than moving its notes.
void TestPreferencesFile::valueNotInTheFilesOwnFormStaysUntilKeptAside()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, value);
    QFETCH(bool, readable);
    TestHome home;
    writeFile(home.preferencesPath(), "[General]\nappTheme=dark\nnotes=" + value +
                                          "\nnotesSavedAt=1600000000000000\nwindowWidth=420.5\n");

    setBeforeOpening(home, PreferenceKey::WindowHeight, 600);
    QVERIFY(readFile(home.preferencesPath()).contains("\nnotes=" + value + "\n"));
    QVERIFY(!QFileInfo::exists(home.primaryPath()));
    QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);

    auto library = home.openNotes();
    QCOMPARE(library->store().notes(), readable ? *NoteListCodec::decode(json) : QList<Note>());
    library->store().addNote();
    library->autosave().flushPendingSave();
    writeCopiesWhole(*library);
    const QList<Note> saved = library->store().notes();
    library.reset();

    const QStringList kept = keptCopies(home);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith("notes-damaged-preferences-"));
    QCOMPARE(readFile(home.supportDir() + "/" + kept.first()), value);
    QCOMPARE(NoteListCodec::decode(readFile(home.primaryPath())), saved);
    const PreferencesFormat::Values values = valuesIn(home);
    QVERIFY(!values.contains("notes"));
    QVERIFY(!values.contains("notesSavedAt"));
    QCOMPARE(values.value("appTheme").toString(), QString("dark"));
    QCOMPARE(values.value("windowWidth").toDouble(), 420.5);
    QCOMPARE(values.value("windowHeight").toDouble(), 600.0);
    QCOMPARE(home.openNotes()->store().notes(), saved);
    QCOMPARE(keptCopies(home), kept);
}

// As a crash leaves it between writing the notes file and rewriting the preferences without the
// notes it replaced.
void TestPreferencesFile::notesFileComesFirst()
{
    TestHome home;
    const QByteArray older = NoteListCodec::encode(someNotes(2, 10, "older"));
    const QByteArray newer = NoteListCodec::encode(someNotes(3, 10, "newer"));
    writeFile(home.preferencesPath(), smallValues);
    home.writePrimary(older, 1'000'000);
    home.writePrimaryFile(newer, 2'000'000);

    const Preferences::StoredNotes stored = home.preferences().storedNotes();
    QCOMPARE(stored.bytes, newer);
    QCOMPARE(stored.savedAtUs, 2'000'000);
    QCOMPARE(stored.asWritten, std::nullopt);

    // The next rewrite of the small values leaves the older notes out and the notes file alone.
    const quint64 notesFile = inodeOf(home.primaryPath());
    setBeforeOpening(home, PreferenceKey::WindowHeight, 600);
    verifySmallValuesKept(valuesIn(home));
    QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);
    QCOMPARE(inodeOf(home.primaryPath()), notesFile);
    QCOMPARE(PrivateFiles::modificationTimeUs(home.primaryPath()), 2'000'000);
}

void TestPreferencesFile::readingNeverWaitsOnAFifo_data()
{
    QTest::addColumn<QString>("fifo"); // which file is one
    QTest::newRow("preferences file") << "preferences";
    QTest::newRow("notes file") << "notes";
}

void TestPreferencesFile::readingNeverWaitsOnAFifo()
{
    QFETCH(QString, fifo);
    TestHome home;
    const QString path = fifo == "preferences" ? home.preferencesPath() : home.primaryPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (fifo == "notes")
        writeFile(home.preferencesPath(), smallValues);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    struct Read {
        Preferences::StoredNotes notes;
        std::optional<QString> theme;
    };
    // On a thread of its own: should it wait for a writer to the FIFO, the test becomes one.
    auto reading = std::async(std::launch::async, [&home] {
        Preferences preferences = home.preferences();
        const auto writer = std::make_shared<BackgroundWriter>();
        preferences.setWriter(writer);
        Read read{preferences.storedNotes(), preferences.string(PreferenceKey::AppTheme)};
        preferences.setNumber(PreferenceKey::WindowHeight, 600);
        writer->waitUntilIdle();
        return read;
    });
    bool waited = false;
    while (reading.wait_for(waited ? 100ms : 10s) != std::future_status::ready) {
        waited = true;
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    const Read read = reading.get();
    QVERIFY2(!waited, "reading waited for a writer to the FIFO");

    QCOMPARE(read.notes.bytes, std::nullopt);
    if (fifo == "preferences") {
        // Nothing was read from it, and it held nothing to keep: the settings take its place.
        QCOMPARE(read.theme, std::nullopt);
        QCOMPARE(modeOf(path), mode_t(S_IFREG | 0600));
        QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);
    } else {
        QCOMPARE(modeOf(path), mode_t(S_IFIFO | 0600));
        QCOMPARE(read.theme, QString("dark"));
        QCOMPARE(valuesIn(home).value("windowHeight").toDouble(), 600.0);
        // Writing the notes puts a file in its place.
        QCOMPARE(home.preferences().storeNotes("[]", 7), std::nullopt);
        QCOMPARE(home.readPrimary(), QByteArray("[]"));
    }
}

void TestPreferencesFile::valuesAreWrittenBackAsTheyStood_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray commas = "[{\"title\":\"a, b; c = d\"}]";
    QTest::newRow("Qt's INI form") << "[General]\nnotes=" + qtIniValue(commas) + "\n";
    QTest::newRow("damaged length, last in the file")
        << QByteArray("[General]\nappTheme=dark\nnotes=@ByteArray:2x98:[{\"a\"\n[not a key]\n");
    QTest::newRow("damaged length before a value, CRLF")
        << QByteArray("[General]\r\nnotes=@ByteArray:10:[{\"abcdefghijkl\"}]\r\nappTheme=dark\r\n");
    QTest::newRow("damaged, ending in a carriage return")
        << QByteArray("[General]\nnotes=@String:x:abc\r\r\nappTheme=dark\n");
    QTest::newRow("bare text not UTF-8") << QByteArray("[General]\nnotes=[\xFF\xFE]\n");
    QTest::newRow("bare text not UTF-8, ending in a carriage return")
        << QByteArray("[General]\nnotes=[\xFF\r\r\n");
    QTest::newRow("text not UTF-8 behind a length past the end")
        << QByteArray("[General]\nappTheme=dark\nnotes=@String:99:[\xFF\n");
}

// Whatever the place the value takes among the others, it reads back as it did.
void TestPreferencesFile::valuesAreWrittenBackAsTheyStood()
{
    QFETCH(QByteArray, file);
    QMap<QString, QByteArray> asWritten;
    QMap<QString, QByteArray> written;
    PreferencesFormat::Values values = PreferencesFormat::parse(file, &asWritten, &written);
    QVERIFY(asWritten.contains("notes"));
    QCOMPARE(written.keys(), asWritten.keys());
    values.insert("notesSavedAt", "5");
    values.insert("zKey", "last");

    const QByteArray rewritten = PreferencesFormat::serialize(values, written);
    QMap<QString, QByteArray> asWrittenAgain;
    QCOMPARE(PreferencesFormat::parse(rewritten, &asWrittenAgain), values);
    QCOMPARE(asWrittenAgain, asWritten);
}

QTEST_GUILESS_MAIN(TestPreferencesFile)
#include "tst_PreferencesFile.moc"
