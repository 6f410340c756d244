#include "Alert.h"
#include "LaunchedApp.h"
#include "NoteListCodec.h"
#include "OwnMountNamespace.h"
#include "SaveFailureLine.h"
#include "SmallDisk.h"
#include "UnwritableFolder.h"

#include <QDir>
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
    // More than the room a full disk may still have in the last block of the journal.
    app.store->textBinding(*app.store->selectedID())
        .write("typed on a full disk " + QString(8192, 'x'));
    app.autosave->flushPendingSave();
    QVERIFY(line->isVisible());
    QCOMPARE(line->findChild<QLabel *>()->text(),
             QString("Velmora cannot save your notes: notes.journal: No space left on device. "
                     "They are kept and will be saved as soon as possible."));

    Alert::setNextAnswer(Alert::Answer::Cancelled);
    QVERIFY(!app.delegate.mayQuit());
    const auto asked = Alert::takeLastShown();
    QVERIFY(asked);
    // Only the backup's disk is full: the preference copy holds the notes.
    QCOMPARE(asked->message, QString("Velmora cannot save the backup copy of your notes."));
    QCOMPARE(asked->informativeText,
             QString("No space left on device. Your notes are saved in the copy beside Velmora's "
                     "settings, so quitting now loses nothing; only the backup, notes.json in "
                     "Velmora's data folder, lacks the latest changes."));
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
    // The folder of "preferences", "backup" (which holds the journal too) or "both" made
    // read-only, or a folder in the journal's place.
    QTest::addColumn<QString>("unwritable");
    QTest::addColumn<QString>("message");         // empty: quitting asks nothing
    QTest::addColumn<QString>("informativeText"); // %1: the system's reason, as a sentence

    QTest::newRow("backup") << "backup"
                            << "Velmora cannot save the backup copy of your notes."
                            << "%1 Your notes are saved in the copy beside Velmora's settings, "
                               "so quitting now loses nothing; only the backup, notes.json in "
                               "Velmora's data folder, lacks the latest changes.";
    // The journal takes the change: quitting writes no copy.
    QTest::newRow("preferences") << "preferences"
                                 << ""
                                 << "";
    QTest::newRow("both") << "both"
                          << "Velmora cannot save your notes."
                          << "%1 If you quit now, the changes since the last save are lost.";
    QTest::newRow("journal") << "journal"
                             << "Velmora cannot write its change journal."
                             << "%1 Your notes are saved in both copies, so quitting now loses "
                                "nothing; until the journal, notes.journal, can be written again, "
                                "every save writes all of your notes.";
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
    if (unwritable == "journal") {
        QVERIFY(QFile::remove(home.journalPath()));
        QVERIFY(QDir().mkdir(home.journalPath()));
    } else {
        if (unwritable != "backup")
            preferencesFolder.emplace(QFileInfo(home.preferencesPath()).path());
        if (unwritable != "preferences")
            backupFolder.emplace(home.supportDir());
    }
    if ((preferencesFolder && !preferencesFolder->isUnwritable()) ||
        (backupFolder && !backupFolder->isUnwritable()))
        QSKIP("the folder cannot be made read-only here");

    const QString typed = "typed while a folder was read-only";
    app.store->textBinding(*app.store->selectedID()).write(typed);
    Alert::setNextAnswer(Alert::Answer::Cancelled);
    QCOMPARE(app.delegate.mayQuit(), message.isEmpty());
    const auto asked = Alert::takeLastShown();
    QCOMPARE(asked.has_value(), !message.isEmpty());
    if (asked) {
        const QString reason = app.autosave->saveFailure();
        QVERIFY(!reason.isEmpty());
        QCOMPARE(asked->message, message);
        QCOMPARE(asked->informativeText, informativeText.arg(reason + "."));
    }

    // The copies the question names hold the notes; the others still hold the last save.
    const auto textIn = [](const std::optional<QByteArray> &stored) {
        const auto notes = stored ? NoteListCodec::decode(*stored) : std::nullopt;
        return notes && notes->size() == 1 ? notes->first().text : QString();
    };
    QCOMPARE(textIn(home.readPrimary()) == typed,
             unwritable == "backup" || unwritable == "journal");
    QCOMPARE(textIn(home.readBackup()) == typed, unwritable == "journal");
    QCOMPARE(home.savedNotes().first().text == typed, unwritable != "both");
}

QTEST_MAIN(TestSaveFailureNotice)
#include "tst_SaveFailureNotice.moc"
