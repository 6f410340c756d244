#include "Alert.h"
#include "Autostart.h"
#include "StartAtLoginAction.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void entryStartsTheGivenProgram_data();
    void entryStartsTheGivenProgram();
    void programNameAnEntryCannotHoldIsRefused();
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

// The keys of the entry's lines in order, and the value of each as a desktop entry reader
// unescapes it; a line without a key makes the key empty.
QList<std::pair<QByteArray, QByteArray>> entryValues(const QByteArray &entry)
{
    QList<std::pair<QByteArray, QByteArray>> values;
    for (const QByteArray &line : entry.split('\n')) {
        if (line.isEmpty() || line.startsWith('['))
            continue;
        const qsizetype equals = line.indexOf('=');
        QByteArray value;
        for (qsizetype i = equals + 1; i < line.size(); ++i) {
            if (line[i] != '\\' || i + 1 == line.size()) {
                value += line[i];
                continue;
            }
            const char escaped = line[++i];
            const QByteArray plain = escaped == 's'    ? " "
                                     : escaped == 'n'  ? "\n"
                                     : escaped == 't'  ? "\t"
                                     : escaped == 'r'  ? "\r"
                                     : escaped == '\\' ? "\\"
                                                       : QByteArray("\\") + escaped;
            value += plain;
        }
        values.append({equals < 0 ? QByteArray() : line.first(equals), value});
    }
    return values;
}

// The arguments of an unescaped Exec value: split at spaces outside quotes, the quotes and their
// escapes undone, then "%%" read as "%". Nothing when a quote is not closed.
std::optional<QStringList> execArguments(const QByteArray &exec)
{
    QStringList arguments;
    QByteArray argument;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted && c == '\\' && i + 1 < exec.size() &&
            QByteArray("\"`$\\").contains(exec[i + 1])) {
            argument += exec[++i];
        } else if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (c == ' ' && !quoted) {
            if (started)
                arguments.append(QString::fromUtf8(argument.replace("%%", "%")));
            argument.clear();
            started = false;
        } else {
            argument += c;
            started = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (started)
        arguments.append(QString::fromUtf8(argument.replace("%%", "%")));
    return arguments;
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
    QTest::newRow("backslash and backtick")
        << R"(/opt/a\b/`c`/velmora)" << QByteArray(R"("/opt/a\\\\b/\\`c\\`/velmora")");
    // A line break must not end the value: the rest would be a line of its own.
    QTest::newRow("line break") << "/tmp/x\nHidden=true\n/velmora"
                                << QByteArray(R"("/tmp/x\nHidden=true\n/velmora")");
    QTest::newRow("tab and carriage return")
        << "/opt/a\tb\rc/velmora" << QByteArray(R"("/opt/a\tb\rc/velmora")");
    QTest::newRow("not ASCII") << "/opt/Ünïcode/velmora" << QByteArray("\"/opt/Ünïcode/velmora\"");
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
    const QByteArray entry = readFile(path);
    QCOMPARE(execLine(entry), exec);
    QVERIFY(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    // Read back as a desktop reads it: the same keys as for any program, and the one argument of
    // Exec is the program.
    const auto values = entryValues(entry);
    const auto plainValues = entryValues(Autostart::entryText("/usr/bin/velmora"));
    QCOMPARE(values.size(), plainValues.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(values[i].first, plainValues[i].first);
    const auto execValue = std::find_if(values.cbegin(), values.cend(),
                                        [](const auto &value) { return value.first == "Exec"; });
    QCOMPARE(execArguments(execValue->second), QStringList{program});
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished());
        const QByteArray complaints = validate.readAll();
        QVERIFY2(validate.exitCode() == 0 && complaints.isEmpty(), complaints.constData());
    }

    QCOMPARE(autostart.setEnabled(false), QString());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!autostart.isEnabled());
    // Removing what is not there is no failure.
    QCOMPARE(autostart.setEnabled(false), QString());
}

void TestAutostart::programNameAnEntryCannotHoldIsRefused()
{
    TestHome home;
    const QString program = "/opt/a\x01b/velmora";
    const QString failure = Autostart(program).setEnabled(true);
    QVERIFY2(failure.contains(program), qPrintable(failure));
    QVERIFY(!QFileInfo::exists(Autostart::entryPath()));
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
    QTest::addColumn<bool>("link");        // a link to a missing file in place of a file
    QTest::addColumn<bool>("checked");

    // A file of the same name that the user put there: it starts the program, Velmora keeps off.
    QTest::newRow("foreign entry") << "autostart/" VELMORA_APP_ID ".desktop" << false << true;
    QTest::newRow("autostart is a file") << "autostart" << false << false;
    // Writing through it would put the entry wherever the link points.
    QTest::newRow("dangling link") << "autostart/" VELMORA_APP_ID ".desktop" << true << false;
}

void TestAutostart::foreignEntryOrUnusableFolderIsLeftAlone()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, link);
    QFETCH(bool, checked);
    TestHome home;
    const QString path = home.path() + "/config/" + obstacle;
    const QString linkTarget = home.path() + "/elsewhere.desktop";
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Mine\nExec=velmora\n";
    if (link) {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(QFile::link(linkTarget, path));
    } else {
        writeFile(path, foreign);
    }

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
    if (link) {
        QCOMPARE(QFileInfo(path).symLinkTarget(), linkTarget);
        QVERIFY(!QFileInfo::exists(linkTarget));
    } else {
        QCOMPARE(readFile(path), foreign);
    }
}

QTEST_MAIN(TestAutostart)
#include "tst_Autostart.moc"
