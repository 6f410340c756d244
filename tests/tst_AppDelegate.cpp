/*
 * Drives the app's delegate against a test home and checks the results through the store, the
 * stored preferences and the widgets of the notes window. The behaviours covered are launching,
 * choosing and creating notes, the direction commands, the default window size, quitting and
 * scanning. Most tests build a LaunchedApp on a TestHome, take the window from the delegate's
 * window controller, and act through key presses, clicks or direct delegate calls. One test builds
 * the delegate by hand so it can be called before launching finishes. Scan results and errors go
 * straight to the delegate's scan object. Alerts are answered ahead with Alert::setNextAnswer and
 * read back with Alert::takeLastShown.
 */
#include "Alert.h"
#include "AppDelegate.h"
#include "AppIcon.h"
#include "CommandTable.h"
#include "LaunchedApp.h"
#include "NoteListCodec.h"
#include "NoteView.h"
#include "NoteWindow.h"
#include "NotesStore.h"
#include "OverlayPanel.h"
#include "SelectorView.h"
#include "Settings.h"
#include "StatusItem.h"
#include "TabButton.h"
#include "TabStrip.h"
#include "TestHome.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

class TestAppDelegate : public QObject {
    Q_OBJECT

private slots:
    void launchAddsAFirstNoteOnlyToAnEmptyStore();
    void launchShowsTheRememberedNote();
    void directionCommandsSetTheSelectedNote();
    void newNoteShowsTheHiddenWindowAtOnce();
    void plusButtonRunsTheNewNoteCommand();
    void defaultSizeChangeResizesAndStores();
    void quitEndsTheAppWhileTheWindowIsShown();
    void scannedTextBecomesTheSelectedNote();
    void scanErrorsAreExplained_data();
    void scanErrorsAreExplained();
    void cancelledScanBringsTheWindowBack();
};

// The first launch on an empty home adds one note titled Untitled and selects it. flushPendingSave
// writes the note out before the first app is destroyed at the end of the block. The second launch
// on the same home must then find exactly one note, adding no other.
void TestAppDelegate::launchAddsAFirstNoteOnlyToAnEmptyStore()
{
    TestHome home;
    {
        LaunchedApp app(home);
        auto &store = app.store;
        QCOMPARE(store->notes().size(), 1);
        QCOMPARE(store->notes().first().title, QString("Untitled"));
        QCOMPARE(store->selectedID(), store->notes().first().id);
        app.autosave->flushPendingSave();
    }
    const LaunchedApp restarted(home);
    QCOMPARE(restarted.store->notes().size(), 1);
}

// Far along a row of tabs that does not fit the window: the window opens on it, its tab in view.
void TestAppDelegate::launchShowsTheRememberedNote()
{
    TestHome home;
    QList<Note> notes;
    for (int i = 0; i < 30; ++i)
        notes.append(Note{QUuid::createUuid(), QString("note %1").arg(i), QString("text %1").arg(i),
                          NoteDirection::Auto});
    // Thirty notes are written straight into the primary store file before launch, so the store
    // starts with them instead of an empty list.
    home.writePrimary(NoteListCodec::encode(notes));
    const QUuid remembered = notes[25].id;
    // The remembered id is stored upper-case and without braces, so this test also covers reading
    // an id in that form.
    home.writePreference("selectedNote", remembered.toString(QUuid::WithoutBraces).toUpper());

    LaunchedApp app(home);
    QWidget *window = app.delegate.windowController().window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(app.store->selectedID(), remembered);
    QCOMPARE(window->windowTitle(), QString("note 25"));
    auto *view = window->findChild<NoteView *>();
    QVERIFY(view && view->noteID() == remembered);
    auto *strip = window->findChild<TabStrip *>();
    QVERIFY(strip);
    const TabButton *tab = strip->tabFor(remembered);
    QVERIFY(tab && tab->isActive());
    // The tab's rectangle, mapped into the strip's coordinates, must lie wholly inside the strip,
    // so the row of tabs was brought to note 25 although thirty tabs do not fit.
    QVERIFY(strip->rect().contains(QRect(tab->mapTo(strip, QPoint()), tab->size())));
}

void TestAppDelegate::directionCommandsSetTheSelectedNote()
{
    TestHome home;
    const auto notes = home.openNotes();
    NotesStore &store = notes->store();
    Settings settings(home.preferences());
    AppDelegate delegate(std::make_unique<StatusItem>(loadedAppIcon()), store, notes->autosave(),
                         settings);
    // At this point the store has no note and nothing is selected; the call must leave the store
    // as it is and must not fail.
    delegate.setDirectionRTL(); // no notes at all: nothing happens
    delegate.applicationDidFinishLaunching();
    // Launching added and selected a first note, so the optional id holds a value here.
    const QUuid id = *store.selectedID();

    QWidget *window = delegate.windowController().window();
    window->show();
    // The shortcuts below are sent as key presses to the window, so the test waits until the
    // window is active before pressing them.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(store.note(id)->direction, NoteDirection::Rtl);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(store.note(id)->direction, NoteDirection::Ltr);
    delegate.setDirectionAuto();
    QCOMPARE(store.note(id)->direction, NoteDirection::Auto);

    // Ctrl+T adds a note at the end of the list and selects it.
    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(store.notes().size(), 2);
    QCOMPARE(store.selectedID(), store.notes().last().id);
}

void TestAppDelegate::newNoteShowsTheHiddenWindowAtOnce()
{
    TestHome home;
    LaunchedApp app(home);
    auto &store = app.store;
    AppDelegate &delegate = app.delegate;
    QWidget *window = delegate.windowController().window();
    // The window is hidden first so that newNote has to show it. The opacity check then requires
    // it to be fully opaque as soon as newNote returns.
    window->hide();

    delegate.newNote();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowOpacity(), 1.0);
    QCOMPARE(store->notes().size(), 2);
    QCOMPARE(window->windowTitle(), QString("Untitled"));
}

// The "+" button is one more way into New Note: the keyboard ends in the new note, as after
// Ctrl+T or the tray menu's row.
void TestAppDelegate::plusButtonRunsTheNewNoteCommand()
{
    TestHome home;
    LaunchedApp app(home);
    QWidget *window = app.delegate.windowController().window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The spy counts triggered signals on the NewNote action, showing that the button runs the
    // same command as the shortcut and the tray row.
    QSignalSpy ran(app.delegate.commands().action(CommandTable::Command::NewNote),
                   &QAction::triggered);

    auto *plus = window->findChild<QAbstractButton *>("newNoteButton");
    QVERIFY(plus);
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(ran.size(), 1);
    QCOMPARE(app.store->notes().size(), 2);
    auto *view = window->findChild<NoteView *>();
    QVERIFY(view && view->noteID() == *app.store->selectedID());
    // Focus may arrive after the click returns, so QTRY_VERIFY retries until the focus widget lies
    // inside the note view.
    QTRY_VERIFY(view->isAncestorOf(QApplication::focusWidget()));
}

void TestAppDelegate::defaultSizeChangeResizesAndStores()
{
    TestHome home;
    LaunchedApp app(home);
    QWidget *window = app.delegate.windowController().window();
    // The frame size is polled because the window may reach its size only after events are
    // processed; 420x340 is the size it starts with.
    QTRY_COMPARE(window->frameGeometry().size(), QSize(420, 340));
    const QPoint topLeft = window->frameGeometry().topLeft();

    // Choosing Large writes 560 by 440 into the preferences at once. The window then grows to that
    // size while keeping its top-left corner.
    app.settings.setDefaultWindowSize(WindowSizePreset::Large);
    QCOMPARE(home.preferences().number(PreferenceKey::WindowWidth), 560.0);
    QCOMPARE(home.preferences().number(PreferenceKey::WindowHeight), 440.0);
    QTRY_COMPARE(window->frameGeometry().size(), QSize(560, 440));
    QCOMPARE(window->frameGeometry().topLeft(), topLeft);
}

void TestAppDelegate::quitEndsTheAppWhileTheWindowIsShown()
{
    NoteWindow window(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Quitting closes every window first; the notes window must not refuse.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The five-second fallback exits with 1, so a window that refuses to close makes exec return 1
    // and the comparison fail instead of running on.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestAppDelegate::scannedTextBecomesTheSelectedNote()
{
    TestHome home;
    LaunchedApp app(home);
    const QString text = QStringLiteral("First line\n  second line, as recognized ");
    // The title holds the minute, so it is computed just before and just after createNote. Either
    // one may match when the minute turns in between, for example 10:59 before and 11:00 after.
    const auto title = [](const QDateTime &time) {
        return QStringLiteral("Scanned ") +
               QLocale().toString(time, QStringLiteral("MMM d, HH:mm"));
    };
    const QString before = title(QDateTime::currentDateTime());
    app.delegate.scan().createNote(text);
    const QString after = title(QDateTime::currentDateTime());

    QCOMPARE(app.store->notes().size(), 2);
    const Note note = app.store->notes().last();
    QCOMPARE(app.store->selectedID(), note.id);
    QCOMPARE(note.text, text);
    QVERIFY2(note.title == before || note.title == after, qPrintable(note.title));
    QCOMPARE(note.direction, NoteDirection::Auto);
}

void TestAppDelegate::scanErrorsAreExplained_data()
{
    QTest::addColumn<bool>("noText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("informativeText");

    QTest::newRow("no text") << true << QString() << "No text found"
                             << "Velmora could not recognize any text in that selection.";
    QTest::newRow("recognizer failed") << false << "The text recognizer stopped unexpectedly."
                                       << "OCR failed"
                                       << "The text recognizer stopped unexpectedly.";
}

void TestAppDelegate::scanErrorsAreExplained()
{
    QFETCH(bool, noText);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, informativeText);

    TestHome home;
    LaunchedApp app(home);
    // The next alert is answered in advance, so showError does not wait for a person to press OK.
    Alert::setNextAnswer(Alert::Answer::Confirmed);
    // The rows show that the NoText kind replaces the given message with its own explanation. The
    // Vision kind passes the recognizer's message through as the informative text, under the title
    // OCR failed.
    app.delegate.scan().showError({noText ? OCRErrorKind::NoText : OCRErrorKind::Vision, message});
    const std::optional<Alert::Content> shown = Alert::takeLastShown();
    QVERIFY(shown);
    QCOMPARE(shown->style, Alert::Style::Warning);
    QCOMPARE(shown->message, title);
    QCOMPARE(shown->informativeText, informativeText);
    QCOMPARE(shown->confirmButton, QString("OK"));
    QVERIFY(shown->cancelButton.isEmpty());
    // A failed scan adds no note: only the note from launching remains.
    QCOMPARE(app.store->notes().size(), 1);
}

// The scan button hides the window at once; Escape over the frozen screens ends the scan without a
// note and shows the window again.
void TestAppDelegate::cancelledScanBringsTheWindowBack()
{
    TestHome home;
    LaunchedApp app(home);
    QWidget *window = app.delegate.windowController().window();
    // newNote makes the window visible, so the scan button's hiding of it can be seen.
    app.delegate.newNote();
    QVERIFY(window->isVisible());

    auto *scan = window->findChild<QAbstractButton *>(QStringLiteral("scanButton"));
    QVERIFY(scan);
    QTest::mouseClick(scan, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // One overlay per screen is expected once the scan starts; QTRY_COMPARE waits because they
    // appear later.
    QTRY_COMPARE(visibleOverlays().size(), QGuiApplication::screens().size());

    // Escape goes to the first overlay's view. It must close every overlay and bring the window
    // back, and the store must keep the two notes it had.
    QTest::keyClick(visibleOverlays().first()->view(), Qt::Key_Escape);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(visibleOverlays().isEmpty());
    QCOMPARE(app.store->notes().size(), 2);
}

QTEST_MAIN(TestAppDelegate)
#include "tst_AppDelegate.moc"
