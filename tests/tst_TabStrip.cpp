/*
 * Drives TabStrip over a NotesStore. The static computedTabWidth is tested on its own; the other
 * tests show a strip at a fixed width and check clicks, close controls, title edits, tooltips,
 * scrolling and right-to-left order against the store. Tabs are looked up by note id with tabFor,
 * which yields null for a note that has no tab at the moment, and their places are measured in
 * strip coordinates with placeInStrip. Alert::setNextAnswer arms an answer and
 * Alert::takeLastShown reads back what an alert showed, so no dialog waits for input.
 */
#include "Alert.h"
#include "NotesStore.h"
#include "SymbolButton.h"
#include "TabButton.h"
#include "TabStrip.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

class TestTabStrip : public QObject {
    Q_OBJECT

private slots:
    void computedTabWidth_data();
    void computedTabWidth();
    void clickingATabSelectsItsNote();
    void closeControlNeedsTwoNotes();
    void closing_data();
    void closing();
    void editingATitleRetitlesOnlyItsTab();
    void aThousandNotesKeepAHandfulOfTabs();
    void aTabsTooltipTellsItsWholeTitle();
    void selectedTabStaysInViewWhenTheWidthChanges_data();
    void selectedTabStaysInViewWhenTheWidthChanges();
    void rightToLeftRowStartsAtTheRight_data();
    void rightToLeftRowStartsAtTheRight();
};

namespace {
// Returns the new ids in the order the notes were added.
QList<QUuid> addNotes(NotesStore &store, int count)
{
    QList<QUuid> ids;
    for (int i = 0; i < count; ++i)
        ids.append(store.addNote().id);
    return ids;
}

// Keeps the strip's own height and reports whether the window was exposed, so each caller can
// QVERIFY it.
bool showAt(TabStrip &strip, int width)
{
    strip.resize(width, strip.height());
    strip.show();
    return QTest::qWaitForWindowExposed(&strip);
}

// Where a tab lies in the strip, padding included.
QRect placeInStrip(const TabStrip &strip, const TabButton *tab)
{
    // mapTo from the tab's origin gives its top-left corner in strip coordinates, so the scroll
    // offset and the outer padding both show in the result.
    return {tab->mapTo(&strip, QPoint()), tab->size()};
}

SymbolButton *closeControl(TabButton *tab)
{
    // Null when the tab has no child object named "closeTab".
    return tab->findChild<SymbolButton *>(QStringLiteral("closeTab"));
}
} // namespace

void TestTabStrip::computedTabWidth_data()
{
    QTest::addColumn<double>("stripWidth");
    QTest::addColumn<qsizetype>("noteCount");
    QTest::addColumn<double>("width");
    // Read together, the rows fit 6 pixels at each end, 4 between tabs, and a tab width clamped to
    // 72..180: (400 − 12 − 2·4) / 3 = 380/3 for three notes, (424 − 12 − 3·4) / 4 = 100 for four,
    // and ten notes give 35.2, raised to 72.
    QTest::newRow("one note stops growing") << 400.0 << qsizetype(1) << 180.0;
    QTest::newRow("three notes share the room") << 400.0 << qsizetype(3) << 380.0 / 3;
    QTest::newRow("ten notes overflow") << 400.0 << qsizetype(10) << 72.0;
    QTest::newRow("no notes count as one") << 400.0 << qsizetype(0) << 180.0;
    QTest::newRow("not yet measured") << 0.0 << qsizetype(3) << 72.0;
    QTest::newRow("four tabs fill it exactly") << 424.0 << qsizetype(4) << 100.0;
}

void TestTabStrip::computedTabWidth()
{
    QFETCH(double, stripWidth);
    QFETCH(qsizetype, noteCount);
    QFETCH(double, width);
    QCOMPARE(TabStrip::computedTabWidth(stripWidth, noteCount), width);
}

void TestTabStrip::clickingATabSelectsItsNote()
{
    NotesStore store;
    const QList<QUuid> ids = addNotes(store, 3);
    TabStrip strip(store);
    QVERIFY(showAt(strip, 400));
    // The second of three tabs at 400 pixels: 6 + 380/3 + 4 ≈ 137 from the left, and 380/3 ≈ 126.7
    // kept as 126 wide.
    QCOMPARE(placeInStrip(strip, strip.tabFor(ids[1])), QRect(137, 0, 126, strip.height()));
    // The last note added is the selected one when the strip is built.
    QVERIFY(strip.tabFor(ids[2])->isActive());

    // Near its edge, well away from title and close control.
    TabButton *first = strip.tabFor(ids[0]);
    // Two pixels in from the left edge and halfway down the tab.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, first->height() / 2));
    QCOMPARE(store.selectedID(), ids[0]);
    QVERIFY(first->isActive());
    QVERIFY(!strip.tabFor(ids[2])->isActive());

    strip.resize(900, strip.height());
    // At 900 pixels three tabs would each get far more than 180, so each stops at the maximum.
    QCOMPARE(strip.tabFor(ids[2])->width(), 180);
}

void TestTabStrip::closeControlNeedsTwoNotes()
{
    NotesStore store;
    const QUuid only = store.addNote().id;
    TabStrip strip(store);
    QVERIFY(showAt(strip, 400));
    // A lone note cannot be closed, so its close control is hidden; adding a second note shows it
    // on both tabs, and deleting it hides it again.
    QVERIFY(!closeControl(strip.tabFor(only))->isVisible());

    const QUuid second = store.addNote().id;
    QVERIFY(closeControl(strip.tabFor(only))->isVisible());
    QVERIFY(closeControl(strip.tabFor(second))->isVisible());

    store.deleteNote(second);
    QVERIFY(!closeControl(strip.tabFor(only))->isVisible());
}

void TestTabStrip::closing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Alert::Answer>("answer");
    // Empty when no alert may show.
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("deleted");
    // The title is trimmed before it is quoted in the alert. Untitled or whitespace-only notes
    // with no body are deleted with no alert even though Cancelled is armed, while a lower-case
    // "untitled" counts as a real title and an empty title with a body is named "Untitled".
    QTest::newRow("confirmed") << " Groceries\n"
                               << "milk" << Alert::Answer::Confirmed << "\"Groceries\"" << true;
    QTest::newRow("cancelled") << "Groceries"
                               << "milk" << Alert::Answer::Cancelled << "\"Groceries\"" << false;
    QTest::newRow("untitled and empty") << "Untitled"
                                        << "" << Alert::Answer::Cancelled << "" << true;
    QTest::newRow("no title, white body") << " \n"
                                          << "  \n\t " << Alert::Answer::Cancelled << "" << true;
    QTest::newRow("lower-case untitled")
        << "untitled"
        << "" << Alert::Answer::Cancelled << "\"untitled\"" << false;
    QTest::newRow("no title, some body")
        << ""
        << "milk" << Alert::Answer::Confirmed << "\"Untitled\"" << true;
}

void TestTabStrip::closing()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(Alert::Answer, answer);
    QFETCH(QString, named);
    QFETCH(bool, deleted);

    NotesStore store;
    const QList<QUuid> ids = addNotes(store, 2);
    store.titleBinding(ids[0]).write(title);
    store.textBinding(ids[0]).write(text);
    store.setSelectedID(ids[0]);
    TabStrip strip(store);
    QVERIFY(showAt(strip, 400));

    // Armed in every row, so that a wrongly shown alert cannot block the test.
    Alert::setNextAnswer(answer);
    QTest::mouseClick(closeControl(strip.tabFor(ids[0])), Qt::LeftButton);

    // nullopt when no alert was shown since the last take.
    const std::optional<Alert::Content> shown = Alert::takeLastShown();
    QCOMPARE(shown.has_value(), !named.isEmpty());
    if (shown) {
        QCOMPARE(shown->style, Alert::Style::Warning);
        QCOMPARE(shown->message, QString("Delete this note?"));
        QCOMPARE(shown->informativeText, named + " will be permanently removed.");
        QCOMPARE(shown->confirmButton, QString("Delete"));
        QCOMPARE(shown->cancelButton, QString("Cancel"));
    }
    // store.note yields something false once the note is gone.
    QCOMPARE(!store.note(ids[0]), deleted);
    QCOMPARE(store.notes().size(), deleted ? 1 : 2);
    // Deleting the selected note selects the first one left.
    QCOMPARE(store.selectedID(), deleted ? ids[1] : ids[0]);
    QVERIFY(strip.tabFor(*store.selectedID())->isActive());
}

void TestTabStrip::editingATitleRetitlesOnlyItsTab()
{
    NotesStore store;
    const QList<QUuid> ids = addNotes(store, 3);
    TabStrip strip(store);
    QVERIFY(showAt(strip, 400));
    // The tab pointers are taken before any edit so that the test can later prove the same objects
    // were retitled.
    const QList<TabButton *> tabs{strip.tabFor(ids[0]), strip.tabFor(ids[1]), strip.tabFor(ids[2])};

    // The title is trimmed of spaces and newlines for the tab.
    store.titleBinding(ids[1]).write(" Plans\n");
    store.textBinding(ids[1]).write("a body");
    QCOMPARE(tabs[1]->title(), QString("Plans"));
    QCOMPARE(tabs[0]->title(), QString("Untitled"));
    QCOMPARE(tabs[2]->title(), QString("Untitled"));
    // A whitespace-only title falls back to "Untitled".
    store.titleBinding(ids[1]).write("     ");
    QCOMPARE(tabs[1]->title(), QString("Untitled"));
    // The same tabs, not rebuilt ones.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(strip.tabFor(ids[i]), tabs[i]);
}

void TestTabStrip::aThousandNotesKeepAHandfulOfTabs()
{
    NotesStore store;
    const QList<QUuid> ids = addNotes(store, 1000);
    TabStrip strip(store);
    strip.resize(400, strip.height());
    strip.show();
    // The last note is selected: the first measurement, which showing delivers, places its tab in
    // view at once, as after a start that selected it again.
    QCOMPARE(strip.scrollOffset(), strip.horizontalScrollBar()->maximum());
    QVERIFY(strip.tabFor(ids.last()) && strip.tabFor(ids.last())->isActive());
    // With a thousand notes only tabs near the view exist, so the first note has none.
    QVERIFY(!strip.tabFor(ids.first()));
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    // At most seven 72-pixel tabs meet 400 pixels; one more on either side.
    const auto tabCount = [&] {
        return strip.findChildren<TabButton *>().size();
    };
    QVERIFY(tabCount() <= 9);

    // A title edited out of view shows once its tab comes into view.
    store.titleBinding(ids[500]).write("Far away");
    store.setSelectedID(ids[500]);
    const auto centred = [&](const QUuid &id) {
        const TabButton *tab = strip.tabFor(id);
        // Centred means within one pixel of x = 200, the middle of the 400-pixel strip.
        return tab && tab->isActive() && qAbs(placeInStrip(strip, tab).center().x() - 200) <= 1;
    };
    // QTRY because reaching a far tab may take several turns of the event loop.
    QTRY_VERIFY(centred(ids[500]));
    QCOMPARE(strip.tabFor(ids[500])->title(), QString("Far away"));

    store.setSelectedID(ids.last());
    QTRY_COMPARE(strip.scrollOffset(), strip.horizontalScrollBar()->maximum());
    // 400 − 6 − 1 = 393: the last tab's final pixel sits just inside the right-hand padding.
    QCOMPARE(placeInStrip(strip, strip.tabFor(ids.last())).right(), 400 - 6 - 1);
    // The tab cut off on the left ends at the padding, not at the strip's edge: nothing but the
    // window's background is painted there.
    const QImage painted = strip.grab().toImage();
    const QRgb background = strip.palette().color(QPalette::Window).rgb();
    // Every pixel in the left padding columns, top to bottom, must be the plain window colour.
    for (int x = 0; x < TabStrip::outerPadding; ++x) {
        for (int y = 0; y < painted.height(); ++y)
            QCOMPARE(painted.pixel(x, y), background);
    }

    const int offset = strip.scrollOffset();
    // Clearing the selection must not scroll; the 200 ms wait gives any scroll time to happen
    // before the offset is compared.
    store.setSelectedID(std::nullopt);
    QTest::qWait(200);
    QCOMPARE(strip.scrollOffset(), offset);
    QVERIFY(tabCount() <= 9);
}

void TestTabStrip::aTabsTooltipTellsItsWholeTitle()
{
    NotesStore store;
    const QList<QUuid> ids = addNotes(store, 8);
    // The strip opens on the selected tab: the first.
    store.setSelectedID(ids[0]);
    TabStrip strip(store);
    QVERIFY(showAt(strip, 400));
    TabButton *tab = strip.tabFor(ids[0]);
    const auto shownToolTip = [&] {
        // Sends a synchronous tooltip event at the tab's centre, giving it both local and global
        // coordinates; an empty string means no tooltip became visible.
        QHelpEvent hover(QEvent::ToolTip, tab->rect().center(),
                         tab->mapToGlobal(tab->rect().center()));
        QCoreApplication::sendEvent(tab, &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    store.titleBinding(ids[0]).write(" Quarterly planning\n");
    // Eight tabs at 400 pixels would each get (388 − 28) / 8 = 45, so each is raised to the 72
    // minimum and a long title does not fit.
    QCOMPARE(tab->width(), 72);
    QCOMPARE(shownToolTip(), QString("Quarterly planning"));
    store.titleBinding(ids[0]).write("   ");
    QCOMPARE(shownToolTip(), QString("Untitled"));
    QToolTip::hideText();

    // A tab rebound to another note tells that note's title.
    store.titleBinding(ids[7]).write("Far right");
    // Scrolling to the far end makes a tab for the eighth note exist, and tabFor is asked again
    // because that tab may be an old one rebound.
    strip.horizontalScrollBar()->setValue(strip.horizontalScrollBar()->maximum());
    tab = strip.tabFor(ids[7]);
    QVERIFY(tab);
    QCOMPARE(shownToolTip(), QString("Far right"));
    QToolTip::hideText();
}

void TestTabStrip::selectedTabStaysInViewWhenTheWidthChanges_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("toWidth");
    // Ten tabs fit 800 pixels without scrolling; at 320 ("Small") they overflow.
    QTest::newRow("narrowed, last selected") << 9 << 800 << 320;
    QTest::newRow("narrowed, middle selected") << 6 << 800 << 320;
    QTest::newRow("widened while scrolled away") << 0 << 320 << 400;
}

void TestTabStrip::selectedTabStaysInViewWhenTheWidthChanges()
{
    QFETCH(int, selected);
    QFETCH(int, fromWidth);
    QFETCH(int, toWidth);
    NotesStore store;
    const QList<QUuid> ids = addNotes(store, 10);
    store.setSelectedID(ids[selected]);
    TabStrip strip(store);
    QVERIFY(showAt(strip, fromWidth));
    // The row scrolled away from the selection, as the wheel may leave it.
    QScrollBar *bar = strip.horizontalScrollBar();
    // Scrolls the row to the end away from the selection: to the maximum when the selection is
    // among the first five, to 0 otherwise.
    bar->setValue(selected < 5 ? bar->maximum() : 0);

    strip.resize(toWidth, strip.height());
    // After the resize the selected tab must exist and lie wholly inside the padding at both ends.
    const TabButton *tab = strip.tabFor(ids[selected]);
    QVERIFY(tab);
    const QRect place = placeInStrip(strip, tab);
    QVERIFY2(place.left() >= TabStrip::outerPadding &&
                 place.right() < toWidth - TabStrip::outerPadding,
             qPrintable(QString("the selected tab lies at %1..%2 in a strip %3 wide")
                            .arg(place.left())
                            .arg(place.right())
                            .arg(toWidth)));
}

void TestTabStrip::rightToLeftRowStartsAtTheRight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("selected");
    // The first row fits without scrolling; the other two overflow at 320 pixels with different
    // tabs selected.
    QTest::newRow("three that fit") << 3 << 600 << 0;
    QTest::newRow("ten that overflow, the last selected") << 10 << 320 << 9;
    QTest::newRow("ten that overflow, one in the middle selected") << 10 << 320 << 5;
}

// In a right-to-left interface the first note's tab is the rightmost, each next one to the left of
// the one before, and a tab's close control ends its row at the left.
void TestTabStrip::rightToLeftRowStartsAtTheRight()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, selected);
    NotesStore store;
    const QList<QUuid> ids = addNotes(store, count);
    store.setSelectedID(ids[selected]);
    TabStrip strip(store);
    strip.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(showAt(strip, width));

    const TabButton *chosen = strip.tabFor(ids[selected]);
    QVERIFY(chosen);
    const QRect chosenPlace = placeInStrip(strip, chosen);
    QVERIFY2(chosenPlace.left() >= TabStrip::outerPadding &&
                 chosenPlace.right() < width - TabStrip::outerPadding,
             qPrintable(QString("the selected tab lies at %1..%2 in a strip %3 wide")
                            .arg(chosenPlace.left())
                            .arg(chosenPlace.right())
                            .arg(width)));
    // Checked only when the first tab exists and the row is unscrolled; its right edge must then
    // touch the right-hand padding.
    if (const TabButton *first = strip.tabFor(ids[0]); first && strip.scrollOffset() == 0)
        QCOMPARE(placeInStrip(strip, first).right(), width - int(TabStrip::outerPadding) - 1);
    for (int i = 0; i + 1 < count; ++i) {
        TabButton *tab = strip.tabFor(ids[i]);
        const TabButton *next = strip.tabFor(ids[i + 1]);
        // Pairs where either tab is not built are skipped, since only tabs near the view exist.
        if (!tab || !next)
            continue;
        QVERIFY2(placeInStrip(strip, next).right() < placeInStrip(strip, tab).left(),
                 qPrintable(QString("tab %1 at %2, tab %3 at %4")
                                .arg(i)
                                .arg(placeInStrip(strip, tab).left())
                                .arg(i + 1)
                                .arg(placeInStrip(strip, next).left())));
        const SymbolButton *close = closeControl(tab);
        QVERIFY(close && close->isVisible());
        // A close control in the left half of its tab is what puts it at the row's end in
        // right-to-left order.
        QVERIFY2(close->geometry().center().x() < tab->width() / 2,
                 qPrintable(QString("the close control at %1 in a tab %2 wide")
                                .arg(close->geometry().center().x())
                                .arg(tab->width())));
    }
}

QTEST_MAIN(TestTabStrip)
#include "tst_TabStrip.moc"
