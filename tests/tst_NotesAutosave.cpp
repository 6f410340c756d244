#include "NoteListCodec.h"
#include "TestHome.h"

#include <QFileInfo>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// When the notes are written. The delays are given to each test, so that no wait here depends on
// how busy the machine is.
class TestNotesAutosave : public QObject {
    Q_OBJECT

private slots:
    void quietPeriodCoalescesEditsIntoOneSave();
    void nothingIsSavedWithoutAChange_data();
    void nothingIsSavedWithoutAChange();
    void endlessTypingIsSavedAtTheLongestWait();
};

void TestNotesAutosave::quietPeriodCoalescesEditsIntoOneSave()
{
    TestHome home;
    const auto notes = home.openNotes({300ms, 1h, 1h});
    NotesStore &store = notes->store();
    const TextBinding title = store.titleBinding(store.addNote().id);
    // An edit every 10 ms: the typist's timer always falls due before the quiet period that the
    // edit before it restarted, also when the machine stalls and both are late.
    int edits = 0;
    QTimer typist;
    typist.setTimerType(Qt::PreciseTimer);
    connect(&typist, &QTimer::timeout, [&] {
        QVERIFY(!QFileInfo::exists(home.backupPath()));
        title.write(QString("edit %1").arg(++edits));
        if (edits == 10)
            typist.stop();
    });
    typist.start(10);

    // One save after the last edit, and nothing left to save after it.
    QTRY_COMPARE(edits, 10);
    QTRY_VERIFY(!notes->autosave().hasUnsavedChanges());
    const auto stored = NoteListCodec::decode(home.readBackup());
    QVERIFY(stored);
    QCOMPARE(stored->first().title, QString("edit 10"));
    QCOMPARE(home.readPrimary(), home.readBackup());
}

void TestNotesAutosave::nothingIsSavedWithoutAChange_data()
{
    QTest::addColumn<bool>("strangers"); // else: selecting
    QTest::newRow("selecting every note, then none") << false;
    QTest::newRow("edits of notes that are not there") << true;
}

void TestNotesAutosave::nothingIsSavedWithoutAChange()
{
    QFETCH(bool, strangers);
    TestHome home;
    home.writePrimary(NoteListCodec::encode({Note::untitled("a"), Note::untitled("b")}));
    const auto notes = home.openNotes();
    NotesStore &store = notes->store();
    NotesAutosave &autosave = notes->autosave();
    autosave.flushPendingSave(); // the backup refreshed at start
    const quint64 backup = inodeOf(home.backupPath());
    const quint64 preferences = inodeOf(home.preferencesPath());
    const std::optional<QByteArray> primary = home.readPrimary();
    const quint64 journal = inodeOf(home.journalPath());
    const qint64 journalSize = QFileInfo(home.journalPath()).size();

    if (strangers) {
        const QUuid stranger = QUuid::createUuid();
        store.deleteNote(stranger);
        store.setDirection(NoteDirection::Rtl, stranger);
        store.titleBinding(stranger).write("lost");
        store.textBinding(stranger).write("lost");
    } else {
        for (const Note &note : store.notes())
            store.setSelectedID(note.id);
        store.setSelectedID(std::nullopt);
    }

    QVERIFY(!autosave.hasUnsavedChanges());
    autosave.flushPendingSave();
    QCOMPARE(inodeOf(home.backupPath()), backup);
    // The selection is remembered in the preferences file, which then changes, but not its notes.
    if (strangers)
        QCOMPARE(inodeOf(home.preferencesPath()), preferences);
    QCOMPARE(home.readPrimary(), primary);
    QCOMPARE(inodeOf(home.journalPath()), journal);
    QCOMPARE(QFileInfo(home.journalPath()).size(), journalSize);
}

void TestNotesAutosave::endlessTypingIsSavedAtTheLongestWait()
{
    TestHome home;
    // A quiet period that never ends within the test: only the longest wait can save.
    const auto notes = home.openNotes({1h, 100ms, 1h});
    NotesStore &store = notes->store();
    const TextBinding text = store.textBinding(store.addNote().id);
    QString typed;
    QTimer typist;
    connect(&typist, &QTimer::timeout, [&] {
        const QString key(QChar(char16_t(u'a' + typed.size() % 26)));
        QVERIFY(text.replace(typed.size(), 0, key));
        typed += key;
    });
    typist.start(5);
    const auto savedText = [&home]() -> std::optional<QString> {
        const QList<Note> saved = home.savedNotes();
        return saved.size() == 1 ? std::optional(saved.first().text) : std::nullopt;
    };

    // Saved while the keys keep coming, and again after that save: the wait starts anew with the
    // first change after it.
    QTRY_VERIFY(!savedText().value_or(QString()).isEmpty());
    const QString first = *savedText();
    QTRY_VERIFY(savedText().value_or(QString()).size() > first.size());
    typist.stop();
    const QString second = *savedText();
    QVERIFY(second.startsWith(first));
    QVERIFY(typed.startsWith(second));
}

QTEST_GUILESS_MAIN(TestNotesAutosave)
#include "tst_NotesAutosave.moc"
