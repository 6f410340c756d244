/*
 * Checks that CommandLine turns an argument list into one of three results: at most one launch
 * action, a request to check the desktop, or a message with an exit code. Each data row gives the
 * arguments, the expected action, the exit code, the start of the message, and whether the desktop
 * check is asked for. The expected action is empty when the run should stop early. The test
 * function checks all of these and requires every error message to end with the usage text. A
 * separate test checks that each launch action's word parses back to the same action.
 */
#include "CommandLine.h"

#include <QTest>

#include <optional>

// Lets std::optional<LaunchAction> be a column of the QTest data table and be read with QFETCH.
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
    QTest::addColumn<bool>("checksDesktop");

    // An empty action: the arguments ask for help, the version or the desktop check, or they are
    // refused.
    const std::optional<LaunchAction> none;
    const QString usage = "Usage: velmora";
    // No arguments give Toggle, exit code 0 and no message.
    QTest::newRow("nothing") << QStringList() << std::optional(LaunchAction::Toggle) << 0
                             << QString() << false;
    QTest::newRow("new note") << QStringList{"--new-note"} << std::optional(LaunchAction::NewNote)
                              << 0 << QString() << false;
    QTest::newRow("quick switcher")
        << QStringList{"--quick-switcher"} << std::optional(LaunchAction::QuickSwitcher) << 0
        << QString() << false;
    QTest::newRow("scan") << QStringList{"--scan"} << std::optional(LaunchAction::Scan) << 0
                          << QString() << false;
    // Repeating one action is accepted as that single action, not as two actions given together.
    QTest::newRow("same action twice")
        << QStringList{"--scan", "--scan"} << std::optional(LaunchAction::Scan) << 0 << QString()
        << false;
    // -session and the value after it are passed over and do not count as an unexpected argument,
    // so the action after them still applies.
    QTest::newRow("session restart")
        << QStringList{"-session", "10abc", "--new-note"} << std::optional(LaunchAction::NewNote)
        << 0 << QString() << false;
    QTest::newRow("help") << QStringList{"--help"} << none << 0 << usage << false;
    QTest::newRow("short help") << QStringList{"-h"} << none << 0 << usage << false;
    // Help wins over an action given with it, whatever the order, and still exits with 0.
    QTest::newRow("help wins over an action")
        << QStringList{"--new-note", "--help"} << none << 0 << usage << false;
    QTest::newRow("version") << QStringList{"--version"} << none << 0
                             << "Velmora " VELMORA_VERSION "\n"
                             << false;
    // Unknown options exit with 2 and quote the exact word given, so near misses, --toggle, a
    // different letter case and a single dash are all refused.
    QTest::newRow("unknown option")
        << QStringList{"--new-notes"} << none << 2 << "velmora: unknown option '--new-notes'\n"
        << false;
    QTest::newRow("toggle is no option")
        << QStringList{"--toggle"} << none << 2 << "velmora: unknown option '--toggle'\n"
        << false;
    QTest::newRow("wrong letter case")
        << QStringList{"--Scan"} << none << 2 << "velmora: unknown option '--Scan'\n"
        << false;
    QTest::newRow("single dash") << QStringList{"-scan"} << none << 2
                                 << "velmora: unknown option '-scan'\n"
                                 << false;
    // A plain word after an action is refused as an unexpected argument rather than taken as note
    // text.
    QTest::newRow("extra argument") << QStringList{"--new-note", "groceries"} << none << 2
                                    << "velmora: unexpected argument 'groceries'\n"
                                    << false;
    QTest::newRow("two actions") << QStringList{"--new-note", "--scan"} << none << 2
                                 << "velmora: --new-note and --scan cannot be given together\n"
                                 << false;
    // Without its value, -session is reported as an unknown option.
    QTest::newRow("session without its value")
        << QStringList{"-session"} << none << 2 << "velmora: unknown option '-session'\n"
        << false;
    QTest::newRow("desktop check")
        << QStringList{"--check-desktop"} << none << 0 << QString() << true;
    // --check-desktop conflicts with any action in either order, and the message names the two
    // options in the order they were given.
    QTest::newRow("desktop check with an action")
        << QStringList{"--check-desktop", "--scan"} << none << 2
        << "velmora: --check-desktop and --scan cannot be given together\n"
        << false;
    QTest::newRow("an action with the desktop check")
        << QStringList{"--new-note", "--check-desktop"} << none << 2
        << "velmora: --new-note and --check-desktop cannot be given together\n"
        << false;
    // Help also wins over the desktop check, so checksDesktop is false in this row.
    QTest::newRow("help wins over the desktop check")
        << QStringList{"--check-desktop", "--help"} << none << 0 << usage << false;
}

void TestCommandLine::parsesActionsAndRejectsTheRest()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<LaunchAction>, action);
    QFETCH(int, exitCode);
    QFETCH(QString, messageStart);
    QFETCH(bool, checksDesktop);

    const CommandLine commandLine(arguments);
    QCOMPARE(commandLine.action(), action);
    QCOMPARE(commandLine.checksDesktop(), checksDesktop);
    // isError must match a non-zero exit code: help and version exit with 0 and carry a message,
    // but are not errors.
    QCOMPARE(commandLine.exitCode(), exitCode);
    QCOMPARE(commandLine.isError(), exitCode != 0);
    // An empty messageStart requires an empty message, and the row ends there.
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
    // For every action in allLaunchActions, parsing the action's word must give back the same
    // action. A capitalised word and an empty word parse to no action at all.
    for (const LaunchAction action : allLaunchActions)
        QCOMPARE(launchActionFromWord(launchActionWord(action)), action);
    QCOMPARE(launchActionFromWord("New-Note"), std::nullopt);
    QCOMPARE(launchActionFromWord(""), std::nullopt);
}

// Runs on a QCoreApplication: parsing needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
