/*
 * Tests NotesStore through its public calls and the signals it emits: adding, deleting and
 * selecting notes, editing through title and text bindings, and how it behaves with identifiers no
 * note has or after the store is destroyed. QSignalSpy counts show how many notifications each
 * call emits. The last test applies a long random run of replacements through a binding and the
 * same edits to a plain QString, then compares the two through every reader, including the backup
 * decoded with NoteListCodec. TestHome provides the notes library and its files, and TestSeed
 * provides the random generator.
 */
#include "NoteListCodec.h"
#include "NotesStore.h"
#include "TestHome.h"
#include "TestSeed.h"

#include <QSignalSpy>
#include <QTest>

class TestNotesStore : public QObject {
    Q_OBJECT

private slots:
    void addNoteAppendsAndSelects();
    void deleteNoteKeepsIndexAndSelection_data();
    void deleteNoteKeepsIndexAndSelection();
    void unknownIdentifiersChangeNothing();
    void bindingsEditInPlaceAndAnnounceEveryWrite();
    void bindingsOutliveTheStore();
    void replacementsMatchTheSameEditsOnAString();
};

void TestNotesStore::addNoteAppendsAndSelects()
{
    NotesStore store;
    QSignalSpy added(&store, &NotesStore::noteAdded);
    QSignalSpy selected(&store, &NotesStore::selectedIDChanged);

    const Note first = store.addNote();
    QCOMPARE(store.notes(), QList<Note>{first});
    QCOMPARE(first.title, QString("Untitled"));
    QCOMPARE(first.text, QString());
    QCOMPARE(first.direction, NoteDirection::Auto);
    QCOMPARE(store.selectedID(), first.id);

    store.addNote();
    store.addNote();
    const Note fourth = store.addNote();
    // Notes are appended, so the fourth note added is at index 3 and the first note stays at the
    // front.
    QCOMPARE(store.notes().indexOf(fourth), 3);
    QCOMPARE(store.notes().first(), first);
    QCOMPARE(store.selectedID(), fourth.id);
    QCOMPARE(store.note(fourth.id), fourth);
    // Each addNote emits both signals once, so four adds give four of each.
    QCOMPARE(added.size(), 4);
    QCOMPARE(selected.size(), 4);
}

void TestNotesStore::deleteNoteKeepsIndexAndSelection_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("deleted");
    // Positions count from 0 in the list before deletion, except expectedSelection, which counts
    // in the list after it.
    QTest::addColumn<int>("expectedSelection"); // position after deletion, -1 for none

    // Deleting position 1 moves the selected note from position 3 to 2, and it stays selected.
    QTest::newRow("other note: selection stays") << 4 << 3 << 1 << 2;
    // Deleting the selected note moves the selection to whichever note is now first.
    QTest::newRow("selected in the middle: first") << 5 << 2 << 2 << 0;
    QTest::newRow("selected first: new first") << 3 << 0 << 0 << 0;
    QTest::newRow("only note: none") << 1 << 0 << 0 << -1;
}

void TestNotesStore::deleteNoteKeepsIndexAndSelection()
{
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(int, deleted);
    QFETCH(int, expectedSelection);

    NotesStore store;
    QList<Note> notes;
    for (int i = 0; i < count; ++i)
        notes.append(store.addNote());
    store.setSelectedID(notes[selected].id);
    // The spy is created after setup, so it records only the deletion below.
    QSignalSpy removed(&store, &NotesStore::noteDeleted);

    store.deleteNote(notes[deleted].id);
    // The local list is changed the same way and becomes the expected contents of the store.
    notes.removeAt(deleted);

    QCOMPARE(store.notes(), notes);
    QCOMPARE(removed.size(), 1);
    // The second argument of noteDeleted is the position the note held, for example 1 in the first
    // row.
    QCOMPARE(removed.first().at(1).value<qsizetype>(), qsizetype(deleted));
    // Looking up each remaining note by id checks that lookups still work after the positions
    // shifted.
    for (const Note &note : notes) // every later note is found at its new position
        QCOMPARE(store.note(note.id), note);
    QCOMPARE(store.selectedID(),
             expectedSelection < 0 ? std::nullopt : std::optional(notes[expectedSelection].id));
}

void TestNotesStore::unknownIdentifiersChangeNothing()
{
    NotesStore store;
    store.addNote();
    const QList<Note> before = store.notes();
    QSignalSpy changed(&store, &NotesStore::notesChanged);
    QSignalSpy selected(&store, &NotesStore::selectedIDChanged);

    // A freshly generated UUID is taken to match no note in the store.
    const QUuid stranger = QUuid::createUuid();
    store.deleteNote(stranger);
    store.setDirection(NoteDirection::Rtl, stranger);
    store.titleBinding(stranger).write("lost");
    store.textBinding(stranger).write("lost");

    // A binding to an unknown id reads as an empty string, and the write above left nothing
    // behind.
    QCOMPARE(store.titleBinding(stranger).read(), QString());
    QCOMPARE(store.note(stranger), std::nullopt);
    QCOMPARE(store.notes(), before);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(selected.size(), 0);
}

void TestNotesStore::bindingsEditInPlaceAndAnnounceEveryWrite()
{
    NotesStore store;
    const Note a = store.addNote();
    const Note b = store.addNote();
    QSignalSpy edited(&store, &NotesStore::noteEdited);
    QSignalSpy changed(&store, &NotesStore::notesChanged);

    const TextBinding title = store.titleBinding(a.id);
    const TextBinding text = store.textBinding(a.id);
    title.write("Groceries");
    // "milk\nחלב" is 8 characters: 4 letters, the newline and 3 Hebrew letters.
    text.write(QString::fromUtf8("milk\nחלב"));
    text.write(QString::fromUtf8("milk\nחלב")); // the same value still counts as a change
    store.setDirection(NoteDirection::Rtl, a.id);
    // A replacement outside the value changes nothing and announces nothing.
    QVERIFY(!text.replace(9, 0, u"x"));
    // Position 4 plus 5 removed characters ends at 9, which is past the 8-character value.
    QVERIFY(!text.replace(4, 5, u"x"));
    // Replaces the newline at position 4 with " and ", which gives "milk and חלב".
    QVERIFY(text.replace(4, 1, u" and "));

    QCOMPARE(title.read(), QString("Groceries"));
    QCOMPARE(store.note(a.id)->text, QString::fromUtf8("milk and חלב"));
    QCOMPARE(store.note(a.id)->direction, NoteDirection::Rtl);
    QCOMPARE(store.note(b.id), b);
    // Editing does not move note a: it stays first in the list.
    QCOMPARE(store.notes().indexOf(*store.note(a.id)), 0);
    // Five changes: the title write, the two text writes, the direction change and the one
    // successful replace. The two refused replaces add nothing.
    QCOMPARE(changed.size(), 5);
    QCOMPARE(edited.at(0).at(1).value<NoteField>(), NoteField::Title);
    QCOMPARE(edited.at(1).at(1).value<NoteField>(), NoteField::Text);
    QCOMPARE(edited.at(3).at(1).value<NoteField>(), NoteField::Direction);
    QCOMPARE(edited.at(4).at(1).value<NoteField>(), NoteField::Text);
}

// After the store is destroyed, a binding reads empty and its writes have no effect.
void TestNotesStore::bindingsOutliveTheStore()
{
    auto store = std::make_unique<NotesStore>();
    const TextBinding title = store->titleBinding(store->addNote().id);
    store.reset();
    QCOMPARE(title.read(), QString());
    title.write("nowhere"); // does nothing, and does not crash
}

// Typing runs are kept aside and written in on reading: every read, save and list change must see
// exactly the text that the edits made.
void TestNotesStore::replacementsMatchTheSameEditsOnAString()
{
    TestHome home;
    const auto notes = home.openNotes();
    NotesStore &store = notes->store();
    const Note other = store.addNote();
    const Note typed = store.addNote();
    const TextBinding text = store.textBinding(typed.id);
    // Ten characters, so the starting caret at 5 is inside the text.
    QString expected = QStringLiteral("0123456789");
    text.write(expected);

    TestSeed seed;
    QRandomGenerator *random = seed.random();
    qsizetype caret = 5;
    for (int i = 0; i < 2000; ++i) {
        // Mostly typing and Backspace at a caret, as a person edits; now and then a jump, a
        // replaced selection, an edit of another note, or a reader.
        const auto roll = random->bounded(100);
        // Rolls below 5 also count as typing, since 5 is below 45, so a jump is always followed by
        // a typed letter.
        if (roll < 5)
            caret = random->bounded(expected.size() + 1);
        qsizetype removed = 0;
        QString inserted;
        if (roll < 45) {
            inserted = QString(QChar(u'a' + random->bounded(26)));
        } else if (roll < 75) {
            // Backspace at the start has nothing to remove, so the step is skipped.
            if (caret == 0)
                continue;
            --caret;
            removed = 1;
        } else if (roll < 85) {
            // bounded(n) returns 0 to n-1, so the removal never goes past the end. With length 12
            // and caret 5 it removes 0 to 7 characters.
            removed = random->bounded(expected.size() - caret + 1);
            inserted = QStringLiteral("<pasted>");
        } else if (roll < 90) {
            store.textBinding(other.id).write(QString::number(i));
            continue;
        } else if (roll < 95) {
            QCOMPARE(text.read(), expected);
            continue;
        } else {
            // The typed note was added last, so it is last in the list. Reading the list must show
            // typing that has not been written in yet.
            QCOMPARE(store.notes().last().text, expected);
            continue;
        }
        QVERIFY(text.replace(caret, removed, inserted));
        expected.replace(caret, removed, inserted);
        // The caret moves past the inserted text. A Backspace already moved it back by one before
        // the replace.
        caret += inserted.size();
        QCOMPARE(text.length(), expected.size());
    }
    // Position one past the end is refused. Position equal to the length would be a valid append.
    QVERIFY(!text.replace(expected.size() + 1, 0, u"x"));
    // Flushing writes the pending save now, so the backup holds the final text.
    notes->autosave().flushPendingSave();
    const auto stored = NoteListCodec::decode(home.readBackup());
    QVERIFY(stored);
    QCOMPARE(stored->last().text, expected);
    QCOMPARE(store.note(typed.id)->text, expected);
    // Deleting the note while it has typing pending still leaves exactly one note, the other one.
    store.deleteNote(typed.id);
    QCOMPARE(store.notes().size(), 1);
}

QTEST_GUILESS_MAIN(TestNotesStore)
#include "tst_NotesStore.moc"
