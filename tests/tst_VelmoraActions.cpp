/*
 * Tests the Save As command and the window's command keys against a NotesStore, with the file
 * dialog and alerts answered ahead of time instead of shown. Each save test queues the dialog's
 * answer with setNextSaveLocation (a path, or std::nullopt to cancel), calls saveSelectedNoteAs,
 * then reads back the proposed path and any recorded alert. cleanup discards both after every test
 * function so nothing recorded leaks into the next one. The menu and key tests start the whole app
 * through LaunchedApp and drive its real window, actions and widgets. Each test works under a
 * TestHome, and expected folders are built from its path.
 */
#include "Alert.h"
#include "AppDelegate.h"
#include "CommandTable.h"
#include "LaunchedApp.h"
#include "NotesStore.h"
#include "Settings.h"
#include "StatusItem.h"
#include "TestHome.h"
#include "VelmoraActions.h"
#include "VelmoraMenuBuilder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

class TestVelmoraActions : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void writesTheBodyByteForByte_data();
    void writesTheBodyByteForByte();
    void proposesTheDisplayTitleAsAFileName_data();
    void proposesTheDisplayTitleAsAFileName();
    void startsInDocumentsThenInTheFolderLastChosen();
    void withoutANoteNoDialogAndNoFile_data();
    void withoutANoteNoDialogAndNoFile();
    void failedWriteShowsACriticalAlert();
    void overflowMenuShowsTheWindowsCommands();
    void saveAsRunsFromTheMenuAndItsKey();
    void keysMoveBetweenNotesFromEveryField_data();
    void keysMoveBetweenNotesFromEveryField();
};

namespace {

// A store holding one selected note with this title and body.
std::unique_ptr<NotesStore> storeWithNote(const QString &title, const QString &text)
{
    auto store = std::make_unique<NotesStore>();
    const QUuid id = store->addNote().id;
    store->titleBinding(id).write(title);
    store->textBinding(id).write(text);
    return store;
}

// Returns an empty array both for an empty file and for one that cannot be opened, so callers that
// care check existence separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Yields only the permission bits, 0640 and not the file-type bits, so they compare directly with
// chmod's argument; 0 means stat failed.
mode_t modeOf(const QString &path)
{
    struct stat info;
    // encodeName gives the bytes the file system uses for this name, which stat needs in place of
    // the QString.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

} // namespace

// Each test starts without what an earlier one's dialogs and alerts recorded.
void TestVelmoraActions::cleanup()
{
    // Both calls take and clear a recorded value, so the results are thrown away on purpose.
    VelmoraActions::takeLastProposedPath();
    Alert::takeLastShown();
}

void TestVelmoraActions::writesTheBodyByteForByte_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("existing");

    // Mixes right-to-left and Latin text, a CR LF pair, a lone LF and a no-break space; the file
    // must hold exactly their UTF-8 bytes, with no line-ending conversion.
    const QString mixed = QString::fromUtf8("مرحبا Hello\r\nسطر\u00A0two\n");
    QTest::newRow("Arabic and Latin, CR LF, no-break space") << mixed << QByteArray();
    QTest::newRow("empty body gives an empty file") << QString() << QByteArray();
    // A 4096-byte file is longer than the new body, so any leftover tail would show up as extra
    // bytes.
    QTest::newRow("a longer file is replaced completely")
        << QStringLiteral("short") << QByteArray(4096, 'x');
}

void TestVelmoraActions::writesTheBodyByteForByte()
{
    QFETCH(QString, body);
    QFETCH(QByteArray, existing);
    TestHome home;
    // The title differs from the body so the comparison proves only the body reaches the file.
    auto store = storeWithNote(QStringLiteral("Title not written"), body);
    const QString path = home.path() + "/note.txt";
    // An existing file keeps its mode: these are the user's own files, not private ones.
    if (!existing.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    }

    // The queued answer makes the dialog return this path as if the user had chosen it.
    VelmoraActions::setNextSaveLocation(path);
    VelmoraActions::saveSelectedNoteAs(*store, nullptr);
    QVERIFY(QFile::exists(path));
    QCOMPARE(contents(path), body.toUtf8());
    // A successful save must record no alert.
    QVERIFY(!Alert::takeLastShown());
    // Checked only when the file existed before: the save must keep its 0640 mode rather than set
    // its own.
    if (!existing.isNull())
        QCOMPARE(modeOf(path), mode_t(0640));
}

void TestVelmoraActions::proposesTheDisplayTitleAsAFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");

    // Each row pairs a stored title with the file name proposed for it: whitespace and line breaks
    // are trimmed from the ends, an empty title becomes Untitled, and slashes, control characters
    // and direction marks each become a hyphen.
    QTest::newRow("spaces around Untitled") << "  Untitled  "
                                            << "Untitled";
    QTest::newRow("empty") << ""
                           << "Untitled";
    QTest::newRow("leading spaces") << "  Shopping"
                                    << "Shopping";
    QTest::newRow("line breaks and tabs") << "\n\tShopping list \n"
                                          << "Shopping list";
    QTest::newRow("slash would name a folder") << "a/b: plan"
                                               << "a-b: plan";
    QTest::newRow("control characters inside") << QString("tab\there\nline") + QChar(0) + "end\x1b"
                                               << "tab-here-line-end-";
    // Nine direction and mark characters each turn into one hyphen; for example the opening
    // right-to-left override becomes the leading hyphen of "-txt.exe".
    QTest::newRow("direction controls that disguise the name")
        << QString::fromUtf8("\u202Etxt.exe \u2066a\u2069\u200E\u200F\u202A\u202B\u202C\u202D")
        << "-txt.exe -a-------";
    QTest::newRow("Arabic and a slash")
        << QString::fromUtf8("خطة/٢٠٢٤") << QString::fromUtf8("خطة-٢٠٢٤");
}

void TestVelmoraActions::proposesTheDisplayTitleAsAFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    TestHome home;
    auto store = storeWithNote(title, QStringLiteral("body"));
    // Snapshot taken to prove that proposing a name and cancelling leave every note unchanged.
    const QList<Note> before = store->notes();

    // std::nullopt makes the dialog answer as a cancel, so only the proposed path is recorded.
    VelmoraActions::setNextSaveLocation(std::nullopt);
    VelmoraActions::saveSelectedNoteAs(*store, nullptr);
    const auto path = VelmoraActions::takeLastProposedPath();
    QVERIFY(path);
    QCOMPARE(QFileInfo(*path).fileName(), proposed);
    // Cancelled: nothing written, nothing shown, nothing changed.
    QCOMPARE(QDir(home.path()).entryList({"*.txt"}, QDir::Files), QStringList());
    QVERIFY(!Alert::takeLastShown());
    QCOMPARE(store->notes(), before);
}

// The folder of the file chosen last in this run while it is there, else the documents folder, else
// home: never the folder the app was started in.
void TestVelmoraActions::startsInDocumentsThenInTheFolderLastChosen()
{
    TestHome home;
    auto store = storeWithNote(QStringLiteral("Plan"), QStringLiteral("body"));
    const QString documents = home.path() + "/Documents";
    const QString elsewhere = home.path() + "/elsewhere";
    // Runs one cancelled save and returns the folder of the path that was proposed, or an empty
    // string if no dialog was opened.
    const auto proposedFolder = [&store]() -> QString {
        VelmoraActions::setNextSaveLocation(std::nullopt);
        VelmoraActions::saveSelectedNoteAs(*store, nullptr);
        const auto path = VelmoraActions::takeLastProposedPath();
        return path ? QFileInfo(*path).path() : QString();
    };

    // No Documents folder exists yet, so the proposal falls back to home.
    QCOMPARE(proposedFolder(), home.path());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(proposedFolder(), documents);

    QVERIFY(QDir().mkpath(elsewhere));
    // A completed save into elsewhere makes that folder the one remembered for the next dialog.
    VelmoraActions::setNextSaveLocation(elsewhere + "/plan.txt");
    VelmoraActions::saveSelectedNoteAs(*store, nullptr);
    QCOMPARE(proposedFolder(), elsewhere);
    QCOMPARE(proposedFolder(), elsewhere); // a cancelled dialog changes nothing

    // Once the remembered folder is gone the proposal drops back to Documents, which still exists.
    QVERIFY(QDir(elsewhere).removeRecursively());
    QCOMPARE(proposedFolder(), documents);
}

void TestVelmoraActions::withoutANoteNoDialogAndNoFile_data()
{
    QTest::addColumn<bool>("emptyStore");

    QTest::newRow("empty store") << true;
    QTest::newRow("selected identifier not held") << false;
}

void TestVelmoraActions::withoutANoteNoDialogAndNoFile()
{
    QFETCH(bool, emptyStore);
    TestHome home;
    auto store = std::make_unique<NotesStore>();
    // addNote returns the new note, whose id either gets deleted or is replaced below by a fresh
    // id that no note holds.
    const QUuid id = store->addNote().id;
    if (emptyStore)
        store->deleteNote(id);
    else
        store->setSelectedID(QUuid::createUuid());
    const QString path = home.path() + "/note.txt";

    VelmoraActions::setNextSaveLocation(path);
    VelmoraActions::saveSelectedNoteAs(*store, nullptr);
    // No note means no dialog at all, so nothing was proposed and the queued path was not used.
    QVERIFY(!VelmoraActions::takeLastProposedPath());
    QVERIFY(!QFile::exists(path));

    // The dialog's answer is still waiting for the next save.
    store->setSelectedID(store->addNote().id);
    VelmoraActions::saveSelectedNoteAs(*store, nullptr);
    // The new note has an empty title, so the name is Untitled, and with no Documents folder in
    // this home the folder is home itself.
    QCOMPARE(VelmoraActions::takeLastProposedPath(), home.path() + "/Untitled");
    QVERIFY(QFile::exists(path));
}

void TestVelmoraActions::failedWriteShowsACriticalAlert()
{
    TestHome home;
    auto store = storeWithNote(QStringLiteral("Plan"), QStringLiteral("body"));
    const QList<Note> before = store->notes();
    // The folder does not exist, so the write fails with ENOENT.
    const QString path = home.path() + "/missing folder/Plan.txt";

    VelmoraActions::setNextSaveLocation(path);
    // Queues the answer that dismisses the alert with its one button.
    Alert::setNextAnswer(Alert::Answer::Confirmed);
    VelmoraActions::saveSelectedNoteAs(*store, nullptr);
    const auto shown = Alert::takeLastShown();
    QVERIFY(shown);
    QCOMPARE(shown->style, Alert::Style::Critical);
    QCOMPARE(shown->message, QString::fromUtf8("The file “Plan.txt” could not be saved."));
    // The informative text is the system's own message for the error, so the comparison is built
    // from strerror rather than from fixed English.
    QCOMPARE(shown->informativeText, QString::fromLocal8Bit(std::strerror(ENOENT)));
    QCOMPARE(shown->confirmButton, QString("OK"));
    QVERIFY(shown->cancelButton.isEmpty());
    QVERIFY(!QFile::exists(path));
    // A failed write must leave the store's notes exactly as they were.
    QCOMPARE(store->notes(), before);
}

void TestVelmoraActions::overflowMenuShowsTheWindowsCommands()
{
    TestHome home;
    LaunchedApp app(home);
    const CommandTable &commands = app.delegate.commands();
    const std::unique_ptr<QMenu> menu(VelmoraMenuBuilder::buildHamburgerMenu(commands));
    const QList<QAction *> rows = menu->actions();
    // Five rows: a command, a separator, a command, a separator and a command, checked by index
    // below.
    QCOMPARE(rows.size(), 5);
    QVERIFY(rows[1]->isSeparator());
    QVERIFY(rows[3]->isSeparator());
    const struct {
        QAction *row;
        QString title;
        QKeySequence keys;
        bool enabled;
    } expected[] = {
        {rows[0], QString::fromUtf8("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), true},
        {rows[2], QString::fromUtf8("Save As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         true},
        {rows[4], QStringLiteral("Quit Velmora"), QKeySequence(Qt::CTRL | Qt::Key_Q), true},
    };
    // The rows are the window's own commands, not copies of them.
    QCOMPARE(rows[0], commands.action(CommandTable::Command::OpenSettings));
    QCOMPARE(rows[2], commands.action(CommandTable::Command::SaveAs));
    QCOMPARE(rows[4], commands.action(CommandTable::Command::Terminate));
    // Each of the three commands must show its title, carry its shortcut and be enabled.
    for (const auto &[row, title, keys, enabled] : expected) {
        QCOMPARE(row->text(), title);
        QCOMPARE(row->shortcut(), keys);
        QCOMPARE(row->isEnabled(), enabled);
    }
}

void TestVelmoraActions::saveAsRunsFromTheMenuAndItsKey()
{
    TestHome home;
    LaunchedApp app(home);
    // Writes through the binding of the note the launched app already has selected.
    app.store->textBinding(*app.store->selectedID()).write(QStringLiteral("from the menu"));
    QWidget *window = app.delegate.windowController().window();
    const std::unique_ptr<QMenu> menu(
        VelmoraMenuBuilder::buildHamburgerMenu(app.delegate.commands()));

    const QString viaMenu = home.path() + "/menu.txt";
    VelmoraActions::setNextSaveLocation(viaMenu);
    // Index 2 is the Save As row, as checked in overflowMenuShowsTheWindowsCommands.
    menu->actions()[2]->trigger();
    QCOMPARE(contents(viaMenu), QByteArray("from the menu"));

    window->show();
    // The shortcut fires only once the window is active, so the key click waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QString viaKey = home.path() + "/key.txt";
    VelmoraActions::setNextSaveLocation(viaKey);
    // Ctrl+Shift+S is the Save As shortcut; the same note body must reach the second file.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(contents(viaKey), QByteArray("from the menu"));
}

void TestVelmoraActions::keysMoveBetweenNotesFromEveryField_data()
{
    QTest::addColumn<QString>("field");
    // Each row names a widget by its object name; the find field is hidden until the find bar
    // opens.
    QTest::newRow("title") << "noteTitle";
    QTest::newRow("body") << "noteTextEditor";
    QTest::newRow("find") << "findField";
}

// Text fields take Tab and Page keys for themselves; these combinations must still reach the
// commands, wrapping around the ends of the tab order, and leave the text alone.
void TestVelmoraActions::keysMoveBetweenNotesFromEveryField()
{
    QFETCH(QString, field);
    TestHome home;
    LaunchedApp app(home);
    NotesStore &store = *app.store;
    for (const char *title : {"second", "third"})
        store.titleBinding(store.addNote().id).write(title);
    QList<QUuid> ids;
    for (const Note &note : store.notes()) {
        store.textBinding(note.id).write("body of " + note.title);
        ids.append(note.id);
    }
    const QList<Note> before = store.notes();
    QWidget *window = app.delegate.windowController().window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Each step is a key combination and the index into ids of the note that must be selected
    // after it.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int selected;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},
    };
    for (const auto &step : steps) {
        // Looked up again on every step because the focused widget can change after a selection
        // changes.
        auto *target = window->findChild<QWidget *>(field);
        QVERIFY(target);
        if (!target->isVisible()) // the find bar opens over the text
            QTest::keyClick(window->findChild<QWidget *>("noteTextEditor"), Qt::Key_F,
                            Qt::ControlModifier);
        target->setFocus();
        // Focus can arrive after an event loop turn, so the check retries instead of testing once.
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, step.key, step.modifiers);
        QCOMPARE(store.selectedID(), ids[step.selected]);
    }
    // Moving between notes must not edit any title or body, even though the keys went to text
    // fields.
    QCOMPARE(store.notes(), before);
}

QTEST_MAIN(TestVelmoraActions)
#include "tst_VelmoraActions.moc"
