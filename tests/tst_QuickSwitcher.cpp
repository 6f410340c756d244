#include "LaunchedApp.h"
#include "NoteTextEditor.h"
#include "QuickSwitcherView.h"
#include "QuickSwitcherWindowController.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

// The palette with its real widgets, opened through the application's command.
class TestQuickSwitcher : public QObject {
    Q_OBJECT

private slots:
    void typingFiltersArrowsMoveAndReturnPicks();
    void clickPicksEscapeAndNoResultCancel();
    void openingAgainKeepsTheQueryAndOtherWindowsKeepTheirKeys();
};

namespace {

// Notes "Note 0" to "Note 11" with bodies "body 0"..., after the note the launch added.
QList<QUuid> addNotes(NotesStore &store)
{
    QList<QUuid> ids;
    for (int i = 0; i < 12; ++i) {
        const QUuid id = store.addNote().id;
        store.titleBinding(id).write(QString("Note %1").arg(i));
        store.textBinding(id).write(QString("body %1\nsecond line").arg(i));
        ids.append(id);
    }
    store.setSelectedID(ids.first());
    return ids;
}

QuickSwitcherWindowController *openPalette(LaunchedApp &app)
{
    app.delegate.openQuickSwitcher();
    QuickSwitcherWindowController *palette = QuickSwitcherWindowController::shared();
    if (palette && !QTest::qWaitForWindowActive(palette->window()))
        return nullptr;
    return palette;
}

void press(QuickSwitcherWindowController *palette, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(palette->view()->searchField(), key);
}

bool rowInSight(QuickSwitcherWindowController *palette, int row)
{
    QListView *list = palette->view()->list();
    return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
}

} // namespace

void TestQuickSwitcher::typingFiltersArrowsMoveAndReturnPicks()
{
    TestHome home;
    LaunchedApp app(home);
    const QList<QUuid> ids = addNotes(*app.store);
    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QuickSwitcherState &state = palette->state();

    QTest::keyClicks(palette->view()->searchField(), "NOTE");
    QCOMPARE(state.query(), QString("NOTE"));
    QCOMPARE(palette->view()->list()->model()->rowCount(), 12);
    press(palette, Qt::Key_Down, 3);
    QCOMPARE(state.selectedIndex(), 3);
    // The arrows never move the caret.
    QCOMPARE(palette->view()->searchField()->cursorPosition(), 4);
    press(palette, Qt::Key_Up, 5);
    QCOMPARE(state.selectedIndex(), 10);
    QVERIFY(rowInSight(palette, 10));
    press(palette, Qt::Key_Down, 2);
    QCOMPARE(state.selectedIndex(), 0);
    QVERIFY(rowInSight(palette, 0));

    // Typing brings the highlight back to the first result.
    press(palette, Qt::Key_Down);
    QTest::keyClicks(palette->view()->searchField(), " 1");
    QCOMPARE(state.selectedIndex(), 0);
    QCOMPARE(palette->view()->list()->model()->rowCount(), 3); // Note 1, Note 10, Note 11
    press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Return);
    QCOMPARE(app.store->selectedID(), ids[10]);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
}

void TestQuickSwitcher::clickPicksEscapeAndNoResultCancel()
{
    TestHome home;
    LaunchedApp app(home);
    const QList<QUuid> ids = addNotes(*app.store);

    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QTest::keyClicks(palette->view()->searchField(), "zzz");
    QVERIFY(palette->view()->findChild<QLabel *>("quickSwitcherNoMatch")->isVisible());
    QCOMPARE(palette->view()->findChild<QLabel *>("quickSwitcherNoMatch")->text(),
             QString("No notes match"));
    press(palette, Qt::Key_Return);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
    QCOMPARE(app.store->selectedID(), ids.first());

    palette = openPalette(app);
    QVERIFY(palette);
    QCOMPARE(palette->state().query(), QString());
    QTest::keyClicks(palette->view()->searchField(), "body");
    QListView *list = palette->view()->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    // The note the launch made has no body: the third row is "Note 2".
    QCOMPARE(app.store->selectedID(), ids[2]);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);

    palette = openPalette(app);
    QVERIFY(palette);
    QTest::keyClicks(palette->view()->searchField(), "note");
    press(palette, Qt::Key_Down);
    press(palette, Qt::Key_Escape);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
    QCOMPARE(app.store->selectedID(), ids[2]);
}

void TestQuickSwitcher::openingAgainKeepsTheQueryAndOtherWindowsKeepTheirKeys()
{
    TestHome home;
    LaunchedApp app(home);
    addNotes(*app.store);
    QWidget *notesWindow = app.delegate.windowController().window();
    notesWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(notesWindow));

    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QTest::keyClicks(palette->view()->searchField(), "note");
    press(palette, Qt::Key_Down);
    QCOMPARE(openPalette(app), palette);
    QCOMPARE(palette->state().query(), QString("note"));
    QCOMPARE(palette->state().selectedIndex(), 1);

    // A key in the notes window goes to the notes window.
    auto *editor = notesWindow->findChild<NoteTextEditor *>();
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(palette->state().selectedIndex(), 1);

    // Closing gives the keyboard back to the window that had it.
    press(palette, Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(notesWindow));
}

QTEST_MAIN(TestQuickSwitcher)
#include "tst_QuickSwitcher.moc"
