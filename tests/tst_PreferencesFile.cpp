#include "PreferencesFormat.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The preferences file: how values are written back.
class TestPreferencesFile : public QObject {
    Q_OBJECT

private slots:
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

} // namespace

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
