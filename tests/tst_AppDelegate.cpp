#include "AppDelegate.h"
#include "LaunchedApp.h"
#include "NoteListCodec.h"
#include "NoteWindow.h"
#include "NotesStore.h"
#include "Settings.h"
#include "StatusItem.h"
#include "TestHome.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

class TestAppDelegate : public QObject {
    Q_OBJECT

private slots:
    void launchAddsAFirstNoteOnlyToAnEmptyStore();
    void directionCommandsSetTheSelectedNote();
    void newNoteShowsTheHiddenWindowAtOnce();
    void defaultSizeChangeResizesAndStores();
    void quitEndsTheAppWhileTheWindowIsShown();
};

namespace {} // namespace

void TestAppDelegate::launchAddsAFirstNoteOnlyToAnEmptyStore()
{
    TestHome home;
    {
        LaunchedApp app(home);
        auto &store = app.store;
        QCOMPARE(store->notes().size(), 1);
        QCOMPARE(store->notes().first().title, QString("Untitled"));
        QCOMPARE(store->selectedID(), store->notes().first().id);
        store->flushPendingSave();
    }
    const LaunchedApp restarted(home);
    QCOMPARE(restarted.store->notes().size(), 1);
}

void TestAppDelegate::directionCommandsSetTheSelectedNote()
{
    TestHome home;
    auto store = home.openStore();
    Settings settings(home.preferences());
    AppDelegate delegate(std::make_unique<StatusItem>(), *store, settings);
    delegate.setDirectionRTL(); // no notes at all: nothing happens
    delegate.applicationDidFinishLaunching();
    const QUuid id = *store->selectedID();

    QWidget *window = delegate.windowController().window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(store->note(id)->direction, NoteDirection::Rtl);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(store->note(id)->direction, NoteDirection::Ltr);
    delegate.setDirectionAuto();
    QCOMPARE(store->note(id)->direction, NoteDirection::Auto);

    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(store->notes().size(), 2);
    QCOMPARE(store->selectedID(), store->notes().last().id);
}

void TestAppDelegate::newNoteShowsTheHiddenWindowAtOnce()
{
    TestHome home;
    LaunchedApp app(home);
    auto &store = app.store;
    AppDelegate &delegate = app.delegate;
    QWidget *window = delegate.windowController().window();
    window->hide();

    delegate.newNote();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowOpacity(), 1.0);
    QCOMPARE(store->notes().size(), 2);
    QCOMPARE(window->windowTitle(), QString("Untitled"));
}

void TestAppDelegate::defaultSizeChangeResizesAndStores()
{
    TestHome home;
    LaunchedApp app(home);
    QWidget *window = app.delegate.windowController().window();
    QTRY_COMPARE(window->frameGeometry().size(), QSize(420, 340));
    const QPoint topLeft = window->frameGeometry().topLeft();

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
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestAppDelegate)
#include "tst_AppDelegate.moc"
