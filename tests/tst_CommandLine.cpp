#include "CommandLine.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<LaunchAction>)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parsesActionsAndRejectsTheRest_data();
    void parsesActionsAndRejectsTheRest();
    void actionWordsRoundTrip();
};

void TestCommandLine::parsesActionsAndRejectsTheRest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<LaunchAction>>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("messageStart"); // empty: no message

    const std::optional<LaunchAction> none;
    const QString usage = "Usage: velmora";
    QTest::newRow("nothing") << QStringList() << std::optional(LaunchAction::Toggle) << 0
                             << QString();
    QTest::newRow("new note") << QStringList{"--new-note"} << std::optional(LaunchAction::NewNote)
                              << 0 << QString();
    QTest::newRow("quick switcher") << QStringList{"--quick-switcher"}
                                    << std::optional(LaunchAction::QuickSwitcher) << 0 << QString();
    QTest::newRow("scan") << QStringList{"--scan"} << std::optional(LaunchAction::Scan) << 0
                          << QString();
    QTest::newRow("same action twice")
        << QStringList{"--scan", "--scan"} << std::optional(LaunchAction::Scan) << 0 << QString();
    QTest::newRow("session restart") << QStringList{"-session", "10abc", "--new-note"}
                                     << std::optional(LaunchAction::NewNote) << 0 << QString();
    QTest::newRow("help") << QStringList{"--help"} << none << 0 << usage;
    QTest::newRow("short help") << QStringList{"-h"} << none << 0 << usage;
    QTest::newRow("help wins over an action")
        << QStringList{"--new-note", "--help"} << none << 0 << usage;
    QTest::newRow("version") << QStringList{"--version"} << none << 0
                             << "Velmora " VELMORA_VERSION "\n";
    QTest::newRow("unknown option")
        << QStringList{"--new-notes"} << none << 2 << "velmora: unknown option '--new-notes'\n";
    QTest::newRow("toggle is no option")
        << QStringList{"--toggle"} << none << 2 << "velmora: unknown option '--toggle'\n";
    QTest::newRow("wrong letter case")
        << QStringList{"--Scan"} << none << 2 << "velmora: unknown option '--Scan'\n";
    QTest::newRow("single dash") << QStringList{"-scan"} << none << 2
                                 << "velmora: unknown option '-scan'\n";
    QTest::newRow("extra argument") << QStringList{"--new-note", "groceries"} << none << 2
                                    << "velmora: unexpected argument 'groceries'\n";
    QTest::newRow("two actions") << QStringList{"--new-note", "--scan"} << none << 2
                                 << "velmora: --new-note and --scan cannot be given together\n";
    QTest::newRow("session without its value")
        << QStringList{"-session"} << none << 2 << "velmora: unknown option '-session'\n";
}

void TestCommandLine::parsesActionsAndRejectsTheRest()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<LaunchAction>, action);
    QFETCH(int, exitCode);
    QFETCH(QString, messageStart);

    const CommandLine commandLine(arguments);
    QCOMPARE(commandLine.action(), action);
    QCOMPARE(commandLine.exitCode(), exitCode);
    QCOMPARE(commandLine.isError(), exitCode != 0);
    if (messageStart.isEmpty()) {
        QCOMPARE(commandLine.message(), QString());
        return;
    }
    QVERIFY2(commandLine.message().startsWith(messageStart), qPrintable(commandLine.message()));
    // A mistake shows the usage after it.
    if (commandLine.isError())
        QVERIFY(commandLine.message().endsWith(CommandLine::usage()));
}

void TestCommandLine::actionWordsRoundTrip()
{
    for (const LaunchAction action : allLaunchActions)
        QCOMPARE(launchActionFromWord(launchActionWord(action)), action);
    QCOMPARE(launchActionFromWord("New-Note"), std::nullopt);
    QCOMPARE(launchActionFromWord(""), std::nullopt);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
