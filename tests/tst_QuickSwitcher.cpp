/*
 * Drives the quick switcher through its real widgets: each test launches the application in a
 * TestHome, adds notes, opens the palette through the delegate's command, then types, presses keys
 * or clicks in the list. Each test checks the QuickSwitcherState behind the palette and the
 * store's selected note. The palette is one shared controller that exists only while it is open,
 * so a pick or an Escape must leave QuickSwitcherWindowController::shared() null, and cleanup
 * enforces this between tests. The last test checks layout by drawing: it recolours the list and
 * looks for title and preview ink in a grab of one row.
 */
#include "LaunchedApp.h"
#include "NoteTextEditor.h"
#include "QuickSwitcherResults.h"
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
    void cleanup();
    void typingFiltersArrowsMoveAndReturnPicks();
    void clickPicksEscapeAndNoResultCancel();
    void openingAgainKeepsTheQueryAndOtherWindowsKeepTheirKeys();
    void rowsFollowTheStoreAndAClickPicksTheRowShown();
    void rowsRunTheWayTheirTextDoes_data();
    void rowsRunTheWayTheirTextDoes();
};

namespace {

// Notes "Note 0" to "Note 11" with bodies "body 0"..., after the note the launch added.
QList<QUuid> addNotes(NotesStore &store)
{
    QList<QUuid> ids;
    // Twelve notes make "Note 1", "Note 10" and "Note 11" the only matches for "note 1", and give
    // the wrap from row 0 to row 11 a list long enough to need scrolling.
    for (int i = 0; i < 12; ++i) {
        const QUuid id = store.addNote().id;
        store.titleBinding(id).write(QString("Note %1").arg(i));
        store.textBinding(id).write(QString("body %1\nsecond line").arg(i));
        ids.append(id);
    }
    // A known selection, so a cancel can be checked by finding it unchanged.
    store.setSelectedID(ids.first());
    return ids;
}

QuickSwitcherWindowController *openPalette(LaunchedApp &app)
{
    app.delegate.openQuickSwitcher();
    QuickSwitcherWindowController *palette = QuickSwitcherWindowController::shared();
    // An opened palette that never becomes the active window also counts as no palette; callers
    // turn the nullptr into a failure through QVERIFY.
    if (palette && !QTest::qWaitForWindowActive(palette->window()))
        return nullptr;
    return palette;
}

void press(QuickSwitcherWindowController *palette, Qt::Key key, int times = 1)
{
    // Every key goes to the search field, which keeps focus while the arrows move the highlight.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(palette->view()->searchField(), key);
}

bool rowInSight(QuickSwitcherWindowController *palette, int row)
{
    QListView *list = palette->view()->list();
    // A row is in sight only when its whole rectangle lies inside the viewport, so a half-scrolled
    // row fails.
    return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
}

} // namespace

// A palette left open would come back, on the store of a test that has ended, at the next
// opening.
void TestQuickSwitcher::cleanup()
{
    // Escape is the ordinary close, and it must leave no shared controller behind.
    if (QuickSwitcherWindowController *palette = QuickSwitcherWindowController::shared())
        QTest::keyClick(palette->view()->searchField(), Qt::Key_Escape);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
}

void TestQuickSwitcher::typingFiltersArrowsMoveAndReturnPicks()
{
    TestHome home;
    LaunchedApp app(home);
    const QList<QUuid> ids = addNotes(*app.store);
    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QuickSwitcherState &state = palette->state();

    // The query keeps the capitals as typed while matching ignores case; the 12 rows are the added
    // notes only, without the launch note.
    QTest::keyClicks(palette->view()->searchField(), "NOTE");
    QCOMPARE(state.query(), QString("NOTE"));
    QCOMPARE(palette->view()->list()->model()->rowCount(), 12);
    press(palette, Qt::Key_Down, 3);
    QCOMPARE(state.selectedIndex(), 3);
    // The arrows never move the caret.
    QCOMPARE(palette->view()->searchField()->cursorPosition(), 4);
    // Up five times from row 3 goes 2, 1, 0, then wraps to 11 and 10, which must have been
    // scrolled into view.
    press(palette, Qt::Key_Up, 5);
    QCOMPARE(state.selectedIndex(), 10);
    QVERIFY(rowInSight(palette, 10));
    // Down twice from 10 goes to 11 and wraps to 0.
    press(palette, Qt::Key_Down, 2);
    QCOMPARE(state.selectedIndex(), 0);
    QVERIFY(rowInSight(palette, 0));

    // Typing brings the highlight back to the first result.
    press(palette, Qt::Key_Down);
    // The query becomes "NOTE 1"; the highlight, left at 1 by the Down above, resets to 0 as the
    // rows change.
    QTest::keyClicks(palette->view()->searchField(), " 1");
    QCOMPARE(state.selectedIndex(), 0);
    QCOMPARE(palette->view()->list()->model()->rowCount(), 3); // Note 1, Note 10, Note 11
    // Row 1 is "Note 10", so Return selects ids[10] and closes the palette.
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
    // No title or body holds "zzz", so the list is empty and the no-match label shows instead.
    QTest::keyClicks(palette->view()->searchField(), "zzz");
    QVERIFY(palette->view()->findChild<QLabel *>("quickSwitcherNoMatch")->isVisible());
    QCOMPARE(palette->view()->findChild<QLabel *>("quickSwitcherNoMatch")->text(),
             QString("No notes match"));
    // Return with no result closes the palette and leaves the selection alone.
    press(palette, Qt::Key_Return);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
    QCOMPARE(app.store->selectedID(), ids.first());

    palette = openPalette(app);
    QVERIFY(palette);
    // After a close the query starts empty; only reopening while still open keeps it, as the next
    // test checks.
    QCOMPARE(palette->state().query(), QString());
    QTest::keyClicks(palette->view()->searchField(), "body");
    QListView *list = palette->view()->list();
    // The click lands at the centre of the row's rectangle in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    // The note the launch made has no body: the third row is "Note 2".
    QCOMPARE(app.store->selectedID(), ids[2]);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);

    palette = openPalette(app);
    QVERIFY(palette);
    QTest::keyClicks(palette->view()->searchField(), "note");
    press(palette, Qt::Key_Down);
    // Escape cancels even with a row highlighted: the selection stays on the note the click
    // picked.
    press(palette, Qt::Key_Escape);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
    QCOMPARE(app.store->selectedID(), ids[2]);
}

void TestQuickSwitcher::openingAgainKeepsTheQueryAndOtherWindowsKeepTheirKeys()
{
    TestHome home;
    LaunchedApp app(home);
    addNotes(*app.store);
    // The notes window must be active first, so the test can see the keyboard handed back to it
    // after closing.
    QWidget *notesWindow = app.delegate.windowController().window();
    notesWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(notesWindow));

    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QTest::keyClicks(palette->view()->searchField(), "note");
    press(palette, Qt::Key_Down);
    // Opening while already open returns the same controller, with its query and highlight kept.
    QCOMPARE(openPalette(app), palette);
    QCOMPARE(palette->state().query(), QString("note"));
    QCOMPARE(palette->state().selectedIndex(), 1);

    // A key in the notes window goes to the notes window.
    auto *editor = notesWindow->findChild<NoteTextEditor *>();
    // The arrow goes to the editor; the palette's highlight must not move.
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(palette->state().selectedIndex(), 1);

    // Closing gives the keyboard back to the window that had it.
    press(palette, Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(notesWindow));
}

void TestQuickSwitcher::rowsFollowTheStoreAndAClickPicksTheRowShown()
{
    TestHome home;
    LaunchedApp app(home);
    const QList<QUuid> ids = addNotes(*app.store);
    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QTest::keyClicks(palette->view()->searchField(), "note");
    QListView *list = palette->view()->list();
    const auto titleAt = [list](int row) {
        return list->model()->index(row, 0).data(QuickSwitcherResults::TitleRole).toString();
    };
    QCOMPARE(list->model()->rowCount(), 12);

    // The notes window renames one note and deletes another while the palette is open.
    app.store->titleBinding(ids[1]).write("Renamed note");
    app.store->deleteNote(ids[0]);
    // QTRY because the rows follow the store on a later turn of the event loop, not during the
    // write itself.
    QTRY_COMPARE(list->model()->rowCount(), 11);
    QCOMPARE(titleAt(0), QString("Renamed note"));
    QCOMPARE(titleAt(2), QString("Note 3"));

    // Row 2 is now "Note 3", so the pick follows the row on screen, not the position it had before
    // the deletion.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    QCOMPARE(app.store->selectedID(), ids[3]);
    QCOMPARE(QuickSwitcherWindowController::shared(), nullptr);
}

void TestQuickSwitcher::rowsRunTheWayTheirTextDoes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<NoteDirection>("direction");
    QTest::addColumn<bool>("titleOnTheRight");
    QTest::addColumn<bool>("previewOnTheRight");

    // With Auto, each row takes its direction from its text: a title of digits follows its Arabic
    // body, while an explicit Rtl puts an English preview on the right but leaves its title on the
    // left.
    const auto automatic = NoteDirection::Auto;
    QTest::newRow("English") << "Groceries"
                             << "milk and eggs" << automatic << false << false;
    QTest::newRow("Arabic") << "ملاحظات"
                            << "نص قصير" << automatic << true << true;
    QTest::newRow("Hebrew title over an English body") << "רשימה"
                                                       << "milk" << automatic << true << false;
    QTest::newRow("a title of digits runs as its Arabic body")
        << "2024"
        << "مرحبا" << automatic << true << true;
    QTest::newRow("an English body set to run right to left")
        << "Plan"
        << "milk" << NoteDirection::Rtl << false << true;
}

// What is drawn, not what is set: the title in blue and the preview in red, each looked for in a
// picture of the row.
void TestQuickSwitcher::rowsRunTheWayTheirTextDoes()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(NoteDirection, direction);
    QFETCH(bool, titleOnTheRight);
    QFETCH(bool, previewOnTheRight);

    TestHome home;
    LaunchedApp app(home);
    const QUuid id = app.store->addNote().id;
    app.store->titleBinding(id).write(title);
    app.store->textBinding(id).write(text);
    app.store->setDirection(direction, id);
    QuickSwitcherWindowController *palette = openPalette(app);
    QVERIFY(palette);
    QListView *list = palette->view()->list();
    QPalette colours = list->palette();
    // The Text colour marks the title and PlaceholderText marks the preview, so the grab can tell
    // the two apart by hue.
    colours.setColor(QPalette::Text, Qt::blue);
    colours.setColor(QPalette::PlaceholderText, Qt::red);
    list->setPalette(colours);

    // The added note comes after the launch note, so it is the last row of the unfiltered list.
    const int row = int(app.store->notes().size()) - 1; // below the note of the launch
    const QImage image =
        list->viewport()->grab(list->visualRect(list->model()->index(row, 0))).toImage();
    // The leftmost and rightmost columns holding ink of the colour `more` rather than `less`.
    const auto inkColumns = [&image](auto more, auto less) {
        // Starting past both ends means that with no ink found, right stays at -1.
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only pixels where the wanted channel beats the other by more than 80 count, so
                // white, grey and black, whose channels are equal, never do.
                if (more(pixel) - less(pixel) > 80) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair(left, right);
    };
    const auto red = [](const QColor &c) {
        return c.red();
    };
    const auto blue = [](const QColor &c) {
        return c.blue();
    };
    // In a 300-pixel row, middle is 150: text on the right must start past column 150 and end past
    // 270, and text on the left must end before 150 and start before 30.
    const int middle = image.width() / 2;
    for (const auto &[name, columns, onTheRight] :
         {std::tuple("title", inkColumns(blue, red), titleOnTheRight),
          std::tuple("preview", inkColumns(red, blue), previewOnTheRight)}) {
        const auto [left, right] = columns;
        // The message gives the measured span, so a failure shows where the ink was.
        const QByteArray where = QStringLiteral("%1 drawn from %2 to %3 of %4")
                                     .arg(name)
                                     .arg(left)
                                     .arg(right)
                                     .arg(image.width())
                                     .toUtf8();
        // No ink of that colour at all fails before any side is judged.
        QVERIFY2(right >= 0, where);
        if (onTheRight)
            QVERIFY2(left > middle && right > image.width() - 30, where);
        else
            QVERIFY2(right < middle && left < 30, where);
    }
}

QTEST_MAIN(TestQuickSwitcher)
#include "tst_QuickSwitcher.moc"
