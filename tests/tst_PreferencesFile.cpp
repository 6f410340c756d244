#include "BackgroundWriter.h"
#include "PreferencesFormat.h"
#include "TestHome.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

using namespace std::chrono_literals;

// The preferences file: how it is read, and how values are written back.
class TestPreferencesFile : public QObject {
    Q_OBJECT

private slots:
    void readingNeverWaitsOnAFifo();
    void valuesAreWrittenBackAsTheyStood_data();
    void valuesAreWrittenBackAsTheyStood();
};

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

} // namespace

void TestPreferencesFile::readingNeverWaitsOnAFifo()
{
    TestHome home;
    const QString path = home.preferencesPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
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
    QCOMPARE(read.theme, std::nullopt);
    // Unreadable, the file is not replaced.
    QCOMPARE(modeOf(path), mode_t(S_IFIFO | 0600));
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
