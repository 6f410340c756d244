/*
 * Tests that the note window controller keeps its window title in step with the selected note and
 * remembers the frame size the user chooses. Each test builds its own scratch home, notes library,
 * settings and command table, then a controller on them. A size imposed by the screen or by
 * maximising must not replace the remembered one.
 */
#include "CommandTable.h"
#include "NoteWindowController.h"
#include "NotesStore.h"
#include "Settings.h"
#include "TestHome.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class TestNoteWindowController : public QObject {
    Q_OBJECT

private slots:
    void titleFollowsTheSelectedNote();
    void remembersTheFrameSize();
    void remembersNoSizeTheScreenImposes();
};

void TestNoteWindowController::titleFollowsTheSelectedNote()
{
    TestHome home;
    const auto notes = home.openNotes();
    NotesStore &store = notes->store();
    Settings settings(home.preferences());
    const CommandTable commands;
    NoteWindowController controller(store, notes->autosave(), settings, home.preferences(), true,
                                    commands);
    QWidget *window = controller.window();
    // With no note selected, the title falls back to the application name.
    QCOMPARE(window->windowTitle(), QString("Velmora"));

    const Note note = store.addNote();
    // The added note is expected to become selected, so an empty title shows as "Untitled".
    QCOMPARE(window->windowTitle(), QString("Untitled"));
    store.titleBinding(note.id).write("   ");
    // A title of only spaces counts as empty.
    QCOMPARE(window->windowTitle(), QString("Untitled"));
    store.titleBinding(note.id).write(" \n Groceries\t\n");
    // Spaces, tabs and newlines around the title are trimmed for the window title.
    QCOMPARE(window->windowTitle(), QString("Groceries"));

    // Only title changes may retitle the window, so a text edit must emit no windowTitleChanged.
    QSignalSpy retitled(window, &QWidget::windowTitleChanged);
    store.textBinding(note.id).write("milk");
    QCOMPARE(retitled.size(), 0);

    store.setSelectedID(std::nullopt);
    QCOMPARE(window->windowTitle(), QString("Velmora"));
}

void TestNoteWindowController::remembersTheFrameSize()
{
    TestHome home;
    const auto notes = home.openNotes();
    NotesStore &store = notes->store();
    Settings settings(home.preferences());
    const CommandTable commands;
    {
        NoteWindowController controller(store, notes->autosave(), settings, home.preferences(),
                                        true, commands);
        // With empty preferences the controller starts from the medium preset.
        QCOMPARE(controller.savedSize(), QSize(420, 340)); // the medium preset
        QCOMPARE(controller.window()->size(), QSize(420, 340));

        QWidget *window = controller.window();
        window->show();
        QTRY_VERIFY(window->frameGeometry().size() == QSize(420, 340));
        // The user drags the frame to 500 x 400.
        const QSize frame = window->frameGeometry().size() - window->size();
        // The resize sets the client area, so the decoration size is subtracted to make the whole
        // frame exactly 500 x 400.
        window->resize(QSize(500, 400) - frame);
        // The controller's saved size follows at once, while the preferences may be written later,
        // hence the separate wait.
        QTRY_COMPARE(controller.savedSize(), QSize(500, 400)); // at once, before it is stored
        QTRY_COMPARE(home.preferences().number(PreferenceKey::WindowWidth), 500.0);
        QCOMPARE(home.preferences().number(PreferenceKey::WindowHeight), 400.0);

        // Shown and hidden again and again, the window keeps its size.
        for (int i = 0; i < 100; ++i) {
            window->hide();
            // Each cycle reapplies the saved size, so any rounding or drift in the frame would
            // build up over 100 rounds and fail the check below.
            controller.setFrameSize(controller.savedSize());
            window->show();
        }
        QTRY_COMPARE(window->frameGeometry().size(), QSize(500, 400));
        window->resize(QSize(600, 450) - frame);
        QTRY_COMPARE(controller.savedSize(), QSize(600, 450));
    } // a size not yet stored is written when the window goes, at quit
    // The first controller was destroyed at the closing brace, which must have written 600 x 450
    // for this one to read.
    NoteWindowController restarted(store, notes->autosave(), settings, home.preferences(), true,
                                   commands);
    QCOMPARE(restarted.savedSize(), QSize(600, 450));
}

void TestNoteWindowController::remembersNoSizeTheScreenImposes()
{
    TestHome home;
    const auto notes = home.openNotes();
    NotesStore &store = notes->store();
    Settings settings(home.preferences());
    const CommandTable commands;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Stored on a larger screen, or at a smaller scale factor.
    const QSize stored = screen.size() + QSize(400, 300);
    home.preferences().setNumber(PreferenceKey::WindowWidth, stored.width());
    home.preferences().setNumber(PreferenceKey::WindowHeight, stored.height());

    NoteWindowController controller(store, notes->autosave(), settings, home.preferences(), true,
                                    commands);
    QWidget *window = controller.window();
    controller.setFrameSize(controller.savedSize());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The shown frame is clamped to the available screen area.
    QTRY_COMPARE(window->frameGeometry().size(), screen.size());
    // Writing now must keep the stored, larger size, not the clamped frame.
    controller.writeSavedSize();
    QCOMPARE(home.preferences().number(PreferenceKey::WindowWidth), double(stored.width()));
    QCOMPARE(home.preferences().number(PreferenceKey::WindowHeight), double(stored.height()));

    // The user's own size, then maximised and back.
    const QSize frame = window->frameGeometry().size() - window->size();
    window->resize(QSize(500, 400) - frame);
    QTRY_COMPARE(controller.savedSize(), QSize(500, 400));
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->frameGeometry().width() > 500);
    // Maximising changes the frame but not the remembered size.
    QCOMPARE(controller.savedSize(), QSize(500, 400));
    window->showNormal();
    QTRY_COMPARE(window->frameGeometry().size(), QSize(500, 400));
    controller.writeSavedSize();
    QCOMPARE(home.preferences().number(PreferenceKey::WindowWidth), 500.0);
    QCOMPARE(home.preferences().number(PreferenceKey::WindowHeight), 400.0);
}

// Needs a full application object, because the controller creates widgets.
QTEST_MAIN(TestNoteWindowController)
#include "tst_NoteWindowController.moc"
