#include "Alert.h"
#include "LaunchedApp.h"
#include "NoteListCodec.h"
#include "OwnMountNamespace.h"
#include "SaveFailureLine.h"
#include "SmallDisk.h"
#include "UnwritableFolder.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <optional>

// What the user is told while the notes cannot be saved.
class TestSaveFailureNotice : public QObject {
    Q_OBJECT

public:
    // Where the disk fills up and folders turn read-only, for any user.
    static void initMain() { enterOwnMountNamespace(); }

private slots:
    void failureIsShownAndQuittingAsksUntilASaveSucceeds();
    void quitQuestionSaysWhichCopyFailed_data();
    void quitQuestionSaysWhichCopyFailed();
};

void TestSaveFailureNotice::failureIsShownAndQuittingAsksUntilASaveSucceeds()
{
    TestHome home;
    SmallDisk disk(home.supportDir());
    if (!disk.isMounted())
        QSKIP("mounting a small disk needs root or a user namespace, refused here");
    LaunchedApp app(home);
    QWidget *window = app.delegate.windowController().window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *line = window->findChild<SaveFailureLine *>();
    QVERIFY(line);
    QVERIFY(!line->isVisible());
    QVERIFY(app.delegate.mayQuit());
    QCOMPARE(Alert::takeLastShown(), std::nullopt);

    disk.fill();
    app.store->titleBinding(*app.store->selectedID()).write("typed on a full disk");
    app.autosave->flushPendingSave();
    QVERIFY(line->isVisible());
    QCOMPARE(line->findChild<QLabel *>()->text(),
             QString("Velmora cannot save your notes: No space left on device. They are kept and "
                     "will be saved as soon as possible."));

    Alert::setNextAnswer(Alert::Answer::Cancelled);
    QVERIFY(!app.delegate.mayQuit());
    const auto asked = Alert::takeLastShown();
    QVERIFY(asked);
    // Only the backup's disk is full: the preference copy holds the notes.
    QCOMPARE(asked->message, QString("Velmora cannot save the backup copy of your notes."));
    QCOMPARE(asked->informativeText,
             QString("No space left on device. Your notes are saved in Velmora.conf, so quitting "
                     "now loses nothing; only the backup, notes.json, lacks the latest changes."));
    QCOMPARE(asked->confirmButton, QString("Quit Anyway"));
    QCOMPARE(asked->cancelButton, QString("Cancel"));
    Alert::setNextAnswer(Alert::Answer::Confirmed);
    QVERIFY(app.delegate.mayQuit());
    QVERIFY(Alert::takeLastShown());

    // Asking to quit tried once more: with room again, that save goes through and nobody asks.
    disk.free();
    QVERIFY(app.delegate.mayQuit());
    QCOMPARE(Alert::takeLastShown(), std::nullopt);
    QVERIFY(!line->isVisible());
}

void TestSaveFailureNotice::quitQuestionSaysWhichCopyFailed_data()
{
    QTest::addColumn<QString>("unwritable"); // the folder of "preferences", "backup" or "both"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("informativeText"); // %1: the system's reason, as a sentence

    QTest::newRow("backup") << "backup"
                            << "Velmora cannot save the backup copy of your notes."
                            << "%1 Your notes are saved in Velmora.conf, so quitting now loses "
                               "nothing; only the backup, notes.json, lacks the latest changes.";
    QTest::newRow("preferences")
        << "preferences"
        << "Velmora cannot save your notes in its preferences."
        << "%1 Your notes are saved in the backup, notes.json, so quitting now loses nothing; only "
           "Velmora.conf lacks the latest changes.";
    QTest::newRow("both") << "both"
                          << "Velmora cannot save your notes."
                          << "%1 If you quit now, the changes since the last save are lost.";
}

void TestSaveFailureNotice::quitQuestionSaysWhichCopyFailed()
{
    QFETCH(QString, unwritable);
    QFETCH(QString, message);
    QFETCH(QString, informativeText);
    TestHome home;
    LaunchedApp app(home);
    app.autosave->flushPendingSave();
    std::optional<UnwritableFolder> preferencesFolder;
    std::optional<UnwritableFolder> backupFolder;
    if (unwritable != "backup")
        preferencesFolder.emplace(QFileInfo(home.preferencesPath()).path());
    if (unwritable != "preferences")
        backupFolder.emplace(home.supportDir());
    if ((preferencesFolder && !preferencesFolder->isUnwritable()) ||
        (backupFolder && !backupFolder->isUnwritable()))
        QSKIP("the folder cannot be made read-only here");

    const QString typed = "typed while a folder was read-only";
    app.store->textBinding(*app.store->selectedID()).write(typed);
    Alert::setNextAnswer(Alert::Answer::Cancelled);
    QVERIFY(!app.delegate.mayQuit());
    const auto asked = Alert::takeLastShown();
    QVERIFY(asked);
    const QString reason = app.autosave->saveFailure();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(asked->message, message);
    QCOMPARE(asked->informativeText, informativeText.arg(reason + "."));

    // The copy the question names holds the notes; the other still holds the last save.
    const auto textIn = [](const std::optional<QByteArray> &stored) {
        const auto notes = stored ? NoteListCodec::decode(*stored) : std::nullopt;
        return notes && notes->size() == 1 ? notes->first().text : QString();
    };
    QCOMPARE(textIn(home.readPrimary()) == typed, unwritable == "backup");
    QCOMPARE(textIn(home.readBackup()) == typed, unwritable == "preferences");
}

QTEST_MAIN(TestSaveFailureNotice)
#include "tst_SaveFailureNotice.moc"
