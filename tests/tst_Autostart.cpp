#include "Alert.h"
#include "Autostart.h"
#include "StartAtLoginAction.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <QTest>

class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void entryStartsTheGivenProgram_data();
    void entryStartsTheGivenProgram();
    void menuRowFollowsAndWritesTheEntry();
    void foreignEntryOrUnusableFolderIsLeftAlone_data();
    void foreignEntryOrUnusableFolderIsLeftAlone();
};

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray execLine(const QByteArray &entry)
{
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

} // namespace

void TestAutostart::entryStartsTheGivenProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");

    QTest::newRow("plain") << "/usr/bin/velmora" << QByteArray(R"("/usr/bin/velmora")");
    QTest::newRow("space") << "/opt/My Apps/velmora" << QByteArray(R"("/opt/My Apps/velmora")");
    // Reserved in quotes, then escaped again as a string value; % would start a field code.
    QTest::newRow("reserved characters")
        << R"(/home/a$b/"x"/100%/velmora)" << QByteArray(R"("/home/a\\$b/\\"x\\"/100%%/velmora")");
}

void TestAutostart::entryStartsTheGivenProgram()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    TestHome home;
    const Autostart autostart(program);
    const QString path = home.path() + "/config/autostart/" VELMORA_APP_ID ".desktop";
    QCOMPARE(Autostart::entryPath(), path);
    QVERIFY(!autostart.isEnabled());

    QCOMPARE(autostart.setEnabled(true), QString());
    QVERIFY(autostart.isEnabled());
    QCOMPARE(execLine(readFile(path)), exec);
    QVERIFY(readFile(path).startsWith("[Desktop Entry]\nType=Application\n"));

    QCOMPARE(autostart.setEnabled(false), QString());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!autostart.isEnabled());
    // Removing what is not there is no failure.
    QCOMPARE(autostart.setEnabled(false), QString());
}

void TestAutostart::menuRowFollowsAndWritesTheEntry()
{
    TestHome home;
    StartAtLoginAction row;
    QVERIFY(row.isCheckable());
    QVERIFY(!row.isChecked());

    row.trigger();
    QVERIFY(row.isChecked());
    QCOMPARE(execLine(readFile(Autostart::entryPath())),
             '"' + QCoreApplication::applicationFilePath().toUtf8() + '"');

    // Changed elsewhere: the row shows the file as it is when the menu opens.
    writeFile(Autostart::entryPath(), readFile(Autostart::entryPath()) + "Hidden=true\n");
    row.refresh();
    QVERIFY(!row.isChecked());
    QFile::remove(Autostart::entryPath());
    row.refresh();
    QVERIFY(!row.isChecked());
    row.trigger();
    QVERIFY(QFile::exists(Autostart::entryPath()));
    row.trigger();
    QVERIFY(!QFile::exists(Autostart::entryPath()));
    QVERIFY(!row.isChecked());
    QCOMPARE(Alert::takeLastShown(), std::nullopt);
}

void TestAutostart::foreignEntryOrUnusableFolderIsLeftAlone_data()
{
    QTest::addColumn<QString>("obstacle"); // relative to the config folder
    QTest::addColumn<bool>("checked");

    // A file of the same name that the user put there: it starts the program, Velmora keeps off.
    QTest::newRow("foreign entry") << "autostart/" VELMORA_APP_ID ".desktop" << true;
    QTest::newRow("autostart is a file") << "autostart" << false;
}

void TestAutostart::foreignEntryOrUnusableFolderIsLeftAlone()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, checked);
    TestHome home;
    const QString path = home.path() + "/config/" + obstacle;
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Mine\nExec=velmora\n";
    writeFile(path, foreign);

    StartAtLoginAction row;
    QCOMPARE(row.isChecked(), checked);
    Alert::setNextAnswer(Alert::Answer::Confirmed);
    row.trigger();
    QCOMPARE(row.isChecked(), checked);
    const auto alert = Alert::takeLastShown();
    QVERIFY(alert);
    QVERIFY2(alert->informativeText.contains(Autostart::entryPath()) ||
                 alert->informativeText.contains(home.path() + "/config/autostart"),
             qPrintable(alert->informativeText));
    QCOMPARE(readFile(path), foreign);
}

QTEST_MAIN(TestAutostart)
#include "tst_Autostart.moc"
