#include "Alert.h"
#include "LaunchedApp.h"
#include "SaveFailureLine.h"
#include "SmallDisk.h"

#include <QLabel>
#include <QTest>

// What the user is told while the notes cannot be saved.
class TestSaveFailureNotice : public QObject {
    Q_OBJECT

private slots:
    void failureIsShownAndQuittingAsksUntilASaveSucceeds();
};

void TestSaveFailureNotice::failureIsShownAndQuittingAsksUntilASaveSucceeds()
{
    TestHome home;
    SmallDisk disk(home.supportDir());
    if (!disk.isMounted())
        QSKIP("mounting a small disk needs root");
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
    app.store->flushPendingSave();
    QVERIFY(line->isVisible());
    QCOMPARE(line->findChild<QLabel *>()->text(),
             QString("Velmora cannot save your notes: No space left on device. They are kept and "
                     "will be saved as soon as possible."));

    Alert::setNextAnswer(Alert::Answer::Cancelled);
    QVERIFY(!app.delegate.mayQuit());
    const auto asked = Alert::takeLastShown();
    QVERIFY(asked);
    QCOMPARE(asked->message, QString("Velmora cannot save your notes."));
    QCOMPARE(asked->informativeText, QString("No space left on device. If you quit now, the "
                                             "changes since the last save are lost."));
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

QTEST_MAIN(TestSaveFailureNotice)
#include "tst_SaveFailureNotice.moc"
