/*
 * Tests QuickSwitcherState on a bare NotesStore and its NoteSearchIndex, with no widgets. It
 * covers how a query is trimmed, lower-cased and brought to NFC before titles and bodies are
 * matched, how the highlight wraps, and what commit returns. It also covers how results track
 * edits to the store. Matching is checked against fixed tables and against plainMatching, a
 * reference that re-scans every note on each search. rows(), the list shown, only catches up with
 * the store after a turn of the event loop, while each setQuery followed by filtered() sees a
 * change at once; rowsFollowTheStore checks that gap and where the highlight lands.
 */
#include "NoteSearchIndex.h"
#include "NotesStore.h"
#include "QuickSwitcherState.h"
#include "TestSeed.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A store holding one note per title, with the text at the same position.
QList<Note> fill(NotesStore &store, const QStringList &titles, const QStringList &texts = {})
{
    // notes() is returned whole, so positions line up with titles when the store starts empty, as
    // in every test here; texts.value(i) gives an empty body when texts is shorter.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QUuid id = store.addNote().id;
        store.titleBinding(id).write(titles.at(i));
        store.textBinding(id).write(texts.value(i));
    }
    return store.notes();
}

// The one edit rowsFollowTheStore makes, chosen by the data row.
enum class Change { Rename, Delete, Add, Write };

QStringList titlesOf(const QList<Note> &notes)
{
    QStringList titles;
    for (const Note &note : notes)
        titles.append(note.title);
    return titles;
}

// The rule itself, worked out afresh for every note: no index, nothing kept between searches.
QList<Note> plainMatching(const QList<Note> &notes, const QString &query)
{
    // The query goes through the state's own normaliseQuery, so trimming is shared; only the
    // per-note comparison is redone here, and a query that normalises to empty lists every note.
    const QString wanted = QuickSwitcherState::normaliseQuery(query);
    QList<Note> found;
    for (const Note &note : notes) {
        const auto has = [&wanted](const QString &text) {
            // Each field is lower-cased before NFC, the order the state is expected to keep.
            return text.toLower().normalized(QString::NormalizationForm_C).contains(wanted);
        };
        if (wanted.isEmpty() || has(note.title) || has(note.text))
            found.append(note);
    }
    return found;
}

} // namespace

class TestQuickSwitcherState : public QObject {
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void moveWrapsAround_data();
    void moveWrapsAround();
    void commitGivesTheHighlightedNote();
    void searchesSeeEveryChange();
    void everyCharacterComparesAsItsLowerCaseInNfc();
    void indexAgreesWithThePlainRule();
    void rowsFollowTheStore_data();
    void rowsFollowTheStore();
};

void TestQuickSwitcherState::matching_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("expected");

    const QStringList two{"alpha beta", "gamma"};
    QTest::newRow("spaces at both ends") << two << QStringList() << "  beta  " << QList<int>{0};
    // Tab, no-break space U+00A0 and ideographic space U+3000 are all trimmed, but a trailing line
    // break stays and must be found in a body.
    QTest::newRow("tab, no-break and ideographic spaces")
        << two << QStringList() << "\t\u00a0beta\u3000" << QList<int>{0};
    QTest::newRow("a line break is not trimmed") << two << QStringList{"", "beta\nmore"} << "beta\n"
                                                 << QList<int>{1};
    QTest::newRow("capitals find small letters")
        << QStringList{"grocery list", "other"} << QStringList() << "GROCERY" << QList<int>{0};
    QTest::newRow("small letters find capitals")
        << QStringList{"other", "GROCERY List"} << QStringList() << "grocery l" << QList<int>{1};
    // The query's capital İ lowers to i followed by U+0307, so it finds the decomposed title and
    // not plain "istanbul"; the next two rows check the same rule from the title's side.
    QTest::newRow("dotted capital I in the query")
        << QStringList{"i\u0307stanbul", "istanbul"} << QStringList() << "\u0130STANBUL"
        << QList<int>{0};
    QTest::newRow("dotted capital I in the title") << QStringList{"\u0130stanbul", "istanbul"}
                                                   << QStringList() << "i\u0307st" << QList<int>{0};
    QTest::newRow("plain i is not the dotted capital")
        << QStringList{"\u0130stanbul"} << QStringList() << "istanbul" << QList<int>{};
    // NFC composes "e" plus U+0301 into "é", so the precomposed query finds the decomposed body.
    QTest::newRow("precomposed query, decomposed text")
        << QStringList{"x", "y"} << QStringList{"", "un cafe\u0301 noir"} << "Caf\u00e9"
        << QList<int>{1};
    QTest::newRow("decomposed query, precomposed capital title")
        << QStringList{"CAF\u00c9", "cafe"} << QStringList() << "cafe\u0301" << QList<int>{0};
    // Under NFC both accented titles become "café", which does not contain "cafe", so only the
    // bare title matches.
    QTest::newRow("no accent does not find an accent")
        << QStringList{"caf\u00e9", "cafe\u0301", "cafe"} << QStringList() << "cafe"
        << QList<int>{2};
    QTest::newRow("inner space is kept")
        << QStringList{"ice cream", "icecream"} << QStringList() << "ice cream" << QList<int>{0};
    // Results stay in store order whether a note matched by title or by body: here rows 0, 1 and
    // 3.
    QTest::newRow("body match in store order among title matches")
        << QStringList{"apple", "banana", "cherry", "apple pie"}
        << QStringList{"", "an apple a day", "none", ""} << "apple" << QList<int>{0, 1, 3};
    QTest::newRow("no ranking: a body match stays first")
        << QStringList{"x", "apple"} << QStringList{"apple", ""} << "apple" << QList<int>{0, 1};
    QTest::newRow("Arabic") << QStringList{"ملاحظات الاجتماع", "قائمة"} << QStringList()
                            << " الاجتماع" << QList<int>{0};
    QTest::newRow("Hebrew") << QStringList{"a", "b"} << QStringList{"שלום", "רשימת קניות"}
                            << "קניות" << QList<int>{1};
    // Spaces alone trim to an empty query, which lists every note; an empty store gives nothing
    // even then.
    QTest::newRow("spaces only list every note")
        << QStringList{"one", "two", "three"} << QStringList() << " \t " << QList<int>{0, 1, 2};
    QTest::newRow("empty store") << QStringList() << QStringList() << "" << QList<int>{};
}

void TestQuickSwitcherState::matching()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, texts);
    QFETCH(QString, query);
    QFETCH(QList<int>, expected);

    NotesStore store;
    const QList<Note> notes = fill(store, titles, texts);
    NoteSearchIndex index(store);
    QuickSwitcherState state(store, index);
    state.setQuery(query);

    QList<Note> wanted;
    for (int position : expected)
        wanted.append(notes.at(position));
    // Titles are compared first so a failure reads as names, then whole notes are compared to
    // catch ids and bodies.
    QCOMPARE(titlesOf(state.filtered()), titlesOf(wanted));
    QCOMPARE(state.filtered(), wanted);
}

void TestQuickSwitcherState::moveWrapsAround_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("expected");

    // Each row gives row count, start, offset and expected index; from 7 in a list of 3, one step
    // down gives 8 and lands on 2.
    QTest::newRow("down from the last row") << 3 << 2 << 1 << 0;
    QTest::newRow("up from the first row") << 3 << 0 << -1 << 2;
    QTest::newRow("down within the list") << 3 << 0 << 1 << 1;
    QTest::newRow("empty list: unchanged") << 0 << 5 << 1 << 5;
    QTest::newRow("beyond the end of a shrunken list") << 3 << 7 << 1 << 2;
    QTest::newRow("far below zero keeps the sign") << 3 << -5 << 1 << -1;
}

void TestQuickSwitcherState::moveWrapsAround()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, offset);
    QFETCH(int, expected);

    NotesStore store;
    fill(store, QStringList(count, "note"));
    NoteSearchIndex index(store);
    QuickSwitcherState state(store, index);
    state.setSelectedIndex(start);
    QSignalSpy changed(&state, &QuickSwitcherState::selectedIndexChanged);

    state.move(offset);
    QCOMPARE(state.selectedIndex(), expected);
    // The signal fires only when the index actually changes, so an empty list emits nothing.
    QCOMPARE(changed.size(), expected == start ? 0 : 1);
}

void TestQuickSwitcherState::commitGivesTheHighlightedNote()
{
    NotesStore store;
    const QList<Note> notes = fill(store, {"red", "green", "blue", "reed"});
    NoteSearchIndex index(store);
    QuickSwitcherState state(store, index);
    // "re" matches red, green and reed but not blue, so row 2 is reed, the fourth note.
    state.setQuery("re");

    state.setSelectedIndex(2);
    QCOMPARE(state.commit(), notes.at(3).id);
    state.setSelectedIndex(3);
    // An index past the last row, or a negative one, commits nothing.
    QCOMPARE(state.commit(), std::nullopt);
    state.setSelectedIndex(-1);
    QCOMPARE(state.commit(), std::nullopt);
}

void TestQuickSwitcherState::searchesSeeEveryChange()
{
    NotesStore store;
    // Only the third note's body holds "body" at first.
    QList<Note> notes = fill(store, {"first", "second", "third"}, {"", "", "long body"});
    NoteSearchIndex index(store);
    QuickSwitcherState state(store, index);
    const auto found = [&state](const QString &query) {
        state.setQuery(query);
        return titlesOf(state.filtered());
    };
    QCOMPARE(found("body"), QStringList{"third"});

    store.titleBinding(notes.at(0).id).write("Body of work");
    // A title match ignores case and is listed before "third" in store order.
    QCOMPARE(found("body"), (QStringList{"Body of work", "third"}));

    store.textBinding(notes.at(2).id).write("short");
    QCOMPARE(found("body"), QStringList{"Body of work"});

    // Keystrokes the store keeps as one run, not yet written into the note.
    const TextBinding typing = store.textBinding(notes.at(1).id);
    for (const QChar c : QString("somebody"))
        QVERIFY(typing.replace(typing.length(), 0, QString(c)));
    QCOMPARE(found("body"), (QStringList{"Body of work", "second"}));
    // Removing the last four characters leaves "some", which no longer matches.
    QVERIFY(typing.replace(typing.length() - 4, 4, QString()));
    QCOMPARE(found("body"), QStringList{"Body of work"});

    const QUuid added = store.addNote().id;
    // A note just added is titled "Untitled" and is searchable at once.
    QCOMPARE(found("untitled"), QStringList{"Untitled"});
    store.deleteNote(notes.at(1).id);
    // The added note sits at the end of the store, so it follows "Body of work".
    store.titleBinding(added).write("nobody");
    QCOMPARE(found("body"), (QStringList{"Body of work", "nobody"}));
    store.deleteNote(notes.at(0).id);
    QCOMPARE(found("body"), QStringList{"nobody"});
    // "third" holds a t; "nobody" has none.
    QCOMPARE(found("t"), (QStringList{"third"}));
}

void TestQuickSwitcherState::everyCharacterComparesAsItsLowerCaseInNfc()
{
    // Every code point is tried, the surrogate halves D800 to DFFF included as lone units, since
    // requiresSurrogates is false for them.
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        const QString text =
            QChar::requiresSurrogates(c) ? QString::fromUcs4(&c, 1) : QString(QChar(char16_t(c)));
        const QString expected = text.toLower().normalized(QString::NormalizationForm_C);
        if (NoteSearchIndex::comparable(text) != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
    }
}

// Random notes, edits and queries over a small alphabet rich in the cases that need care (a capital
// beyond the first plane, a lone surrogate among them), so that matches and near misses are
// frequent.
void TestQuickSwitcherState::indexAgreesWithThePlainRule()
{
    // A lone high surrogate that no low half follows, unlike U+10400 in the list.
    const QString loneSurrogate(QChar(0xd801));
    const QStringList pieces{"a",      "B",          "e",          "E",          "\u00e9",
                             "\u00c9", "\u0301",     "\u0130",     "i",          "\u0307",
                             "\u0628", "\u062a",     "\u05e9",     " ",          "\n",
                             "ab",     "cafe\u0301", "\U00010400", loneSurrogate};
    TestSeed seed;
    QRandomGenerator *random = seed.random();
    const auto randomText = [&](int most) {
        QString text;
        // Each call gives 0 to most pieces, and a piece can be several code units.
        for (int n = random->bounded(most + 1); n > 0; --n)
            text += pieces.at(random->bounded(int(pieces.size())));
        return text;
    };

    NotesStore store;
    fill(store, {randomText(6), randomText(6), randomText(6)},
         {randomText(20), randomText(20), randomText(20)});
    NoteSearchIndex index(store);
    QuickSwitcherState state(store, index);

    for (int round = 0; round < 400; ++round) {
        const QList<Note> &notes = store.notes();
        // With the store empty the id is null, and the edits below go to that null id.
        const QUuid id =
            notes.isEmpty() ? QUuid() : notes.at(random->bounded(int(notes.size()))).id;
        // Six outcomes, with 4 and 5 both falling to default, so keystroke runs take a third of
        // the rounds.
        switch (random->bounded(6)) {
        case 0:
            store.titleBinding(store.addNote().id).write(randomText(6));
            break;
        case 1:
            store.deleteNote(id);
            break;
        case 2:
            store.titleBinding(id).write(randomText(6));
            break;
        case 3:
            store.textBinding(id).write(randomText(20));
            break;
        default: {
            const TextBinding text = store.textBinding(id);
            for (int keystroke = random->bounded(1, 6); keystroke > 0; --keystroke) {
                // One keystroke in four deletes the last unit if there is one; the rest insert a
                // piece at a random position.
                if (random->bounded(4) == 0 && text.length() > 0)
                    text.replace(text.length() - 1, 1, QString());
                else
                    text.replace(random->bounded(int(text.length()) + 1), 0, randomText(1));
            }
        }
        }
        for (int search = 0; search < 3; ++search) {
            QString query = randomText(3);
            // A third of the queries are upper-cased and padded with spaces and a tab, to exercise
            // case folding and trimming.
            if (random->bounded(3) == 0)
                query = QStringLiteral("  %1\t").arg(query.toUpper());
            state.setQuery(query);
            // Every search after every edit must equal the plain rescan of the store as it is now.
            QCOMPARE(state.filtered(), plainMatching(store.notes(), query));
        }
    }
}

void TestQuickSwitcherState::rowsFollowTheStore_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("target"); // the position of the note changed, in the store
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("highlightedAfter");

    const QStringList fruit{"apple", "apricot", "avocado"};
    // With "ap" the rows are apple and apricot; renaming apple to banana leaves only apricot, and
    // the highlight follows apricot from row 1 to row 0.
    QTest::newRow("renamed out of the rows: the highlight stays on its note")
        << fruit << "ap" << 1 << Change::Rename << 0 << "banana" << QStringList{"apricot"} << 0;
    // "apex" joins between apple and apricot in store order, so the highlight on apricot moves
    // from 1 to 2.
    QTest::newRow("renamed into the rows above the highlight")
        << QStringList{"apple", "banana", "apricot"} << "ap" << 1 << Change::Rename << 1 << "apex"
        << QStringList{"apple", "apex", "apricot"} << 2;
    // Deleting apricot at row 1 leaves avocado at row 1, which takes the highlight.
    QTest::newRow("highlighted note deleted: the next row takes the highlight")
        << fruit << "a" << 1 << Change::Delete << 1 << "" << QStringList{"apple", "avocado"} << 1;
    // Deleting avocado at row 2 pulls the highlight back to the new last row, 1.
    QTest::newRow("last row deleted: the highlight stays in the list")
        << fruit << "a" << 2 << Change::Delete << 2 << "" << QStringList{"apple", "apricot"} << 1;
    // The empty query lists every note, so the new note appears last; target is unused for Add.
    QTest::newRow("a note added is listed at the end")
        << fruit << "" << 1 << Change::Add << 0 << "banana"
        << QStringList{"apple", "apricot", "avocado", "banana"} << 1;
    // "milk" matches nothing at first, so the highlight is 0 with no row under it.
    QTest::newRow("a body written makes a note match")
        << QStringList{"x", "y"} << "milk" << 0 << Change::Write << 1 << "oat milk"
        << QStringList{"y"} << 0;
    // Once the only row is deleted, the highlight stays 0 over an empty list.
    QTest::newRow("every row gone")
        << QStringList{"a"} << "a" << 0 << Change::Delete << 0 << "" << QStringList{} << 0;
}

// The notes window changes notes while the palette is open.
void TestQuickSwitcherState::rowsFollowTheStore()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, query);
    QFETCH(int, highlighted);
    QFETCH(Change, change);
    QFETCH(int, target);
    QFETCH(QString, value);
    QFETCH(QStringList, rows);
    QFETCH(int, highlightedAfter);

    NotesStore store;
    const QList<Note> notes = fill(store, titles);
    NoteSearchIndex index(store);
    QuickSwitcherState state(store, index);
    state.setQuery(query);
    state.setSelectedIndex(highlighted);
    const QList<Note> shown = state.rows();
    QSignalSpy rowsChanged(&state, &QuickSwitcherState::rowsChanged);

    const QUuid id = notes.at(target).id;
    switch (change) {
    case Change::Rename:
        store.titleBinding(id).write(value);
        break;
    case Change::Delete:
        store.deleteNote(id);
        break;
    case Change::Add:
        store.titleBinding(store.addNote().id).write(value);
        break;
    case Change::Write:
        store.textBinding(id).write(value);
        break;
    }
    // Until the rows are searched again, a pick gives the note of the row still shown.
    QCOMPARE(state.rows(), shown);
    QCOMPARE(state.commit(),
             highlighted < shown.size() ? std::optional(shown.at(highlighted).id) : std::nullopt);

    // The refresh comes from the event loop, so the test waits for it instead of calling anything.
    QVERIFY(rowsChanged.wait());
    QCOMPARE(rowsChanged.size(), 1); // the changes of one turn of the event loop search once
    QCOMPARE(titlesOf(state.rows()), rows);
    // After the refresh the shown rows equal a fresh search.
    QCOMPARE(state.rows(), state.filtered());
    QCOMPARE(state.selectedIndex(), highlightedAfter);
    QCOMPARE(state.commit(),
             rows.isEmpty() ? std::nullopt : std::optional(state.rows().at(highlightedAfter).id));
}

QTEST_GUILESS_MAIN(TestQuickSwitcherState)
#include "tst_QuickSwitcherState.moc"
