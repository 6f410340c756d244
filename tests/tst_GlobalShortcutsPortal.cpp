// Global keys through the desktop portal's GlobalShortcuts interface, against a fake portal on the
// test's own session bus (a bus from which nothing can be started, so "no portal" means none).

#include "FakeDesktopPortal.h"
#include "GlobalShortcutsPortal.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using State = GlobalShortcuts::State;
using BindAnswer = FakeDesktopPortal::BindAnswer;

// Q_DECLARE_METATYPE lets LaunchAction and BindAnswer travel in QVariant: QSignalSpy keeps each
// signal argument as a QVariant that value<LaunchAction>() reads back, and the QTest data columns
// below hold these types.
Q_DECLARE_METATYPE(LaunchAction)
Q_DECLARE_METATYPE(FakeDesktopPortal::BindAnswer)

class TestGlobalShortcutsPortal : public QObject {
    Q_OBJECT

private slots:
    void bindsTheFourActionsWithThePreferredTriggers();
    void showsWhatTheDesktopAssigned_data();
    void showsWhatTheDesktopAssigned();
    void activatedRunsItsAction_data();
    void activatedRunsItsAction();
    void triggersChangedInTheDesktopShowUp();
    void newKeysAreBoundAgainInTheSameSession();
    void aDesktopThatTakesTheShortcutsWithTheSessionIsNotAskedToBind();
    void everyStartNamesItsSessionAlike();
    void noPortal_data();
    void noPortal();
    void aPortalThatStartsLaterGetsTheKeys();
};

namespace {

// The interfaces, with their versions, that a fake portal advertises: only GlobalShortcuts, at
// version 1. Tests that want a working portal pass this map.
const QMap<QString, uint> withShortcuts{{FakeDesktopPortal::shortcutsInterface, 1}};

GlobalShortcuts::Keys defaultKeys()
{
    // Only Toggle asks for keys. The other three stay empty, so the tests can check that an action
    // without keys is still offered to the desktop and ends up Unbound.
    return {{LaunchAction::Toggle, "Ctrl+Alt+N"},
            {LaunchAction::NewNote, QString()},
            {LaunchAction::QuickSwitcher, QString()},
            {LaunchAction::Scan, QString()}};
}

// Binds and waits until the desktop's answer is in: nothing is pending any more.
bool bindAndSettle(GlobalShortcutsPortal &portal, const GlobalShortcuts::Keys &keys)
{
    // The spy is made before bind() so that a change emitted during the call is not missed.
    QSignalSpy changed(&portal, &GlobalShortcuts::bindingsChanged);
    portal.bind(keys);
    // qWaitFor spins the event loop until the lambda returns true, and gives false once its
    // default timeout passes.
    return QTest::qWaitFor([&] {
        // Waiting for a first bindingsChanged keeps the loop from passing on the states from
        // before bind() took effect, when nothing may be Pending yet.
        if (changed.isEmpty())
            return false;
        for (const LaunchAction action : allLaunchActions) {
            if (portal.binding(action).state == State::Pending)
                return false;
        }
        return true;
    });
}

} // namespace

void TestGlobalShortcutsPortal::bindsTheFourActionsWithThePreferredTriggers()
{
    FakeDesktopPortal fake(withShortcuts);
    QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QVERIFY(bindAndSettle(
        portal, {{LaunchAction::Toggle, "Ctrl+Alt+N"}, {LaunchAction::Scan, "Meta+Shift+F2"}}));

    QCOMPARE(portal.path(), GlobalShortcuts::Path::Portal);
    // The application registers itself with the portal exactly once, under the build's application
    // id.
    QCOMPARE(fake.registeredIds(), QStringList{VELMORA_APP_ID});
    QCOMPARE(fake.sessionsCreated(), 1);
    QCOMPARE(fake.bindings().size(), 1);
    const QMap<QString, QVariantMap> bound = fake.bindings().first();
    // QMap keys come out sorted, so the order is alphabetical. All four actions are sent even
    // though only Toggle and Scan were given keys.
    QCOMPARE(bound.keys(), (QStringList{"new-note", "quick-switcher", "scan", "toggle"}));
    QCOMPARE(bound["toggle"]["description"], QVariant("Show or Hide Notes"));
    // Qt's key text becomes the portal's trigger text, as asserted here. "Ctrl+Alt+N" becomes
    // "CTRL+ALT+n", with the modifiers in capitals and the letter in lower case. "Meta+Shift+F2"
    // becomes "SHIFT+LOGO+F2", with Meta named LOGO and SHIFT put first.
    QCOMPARE(bound["toggle"]["preferred_trigger"], QVariant("CTRL+ALT+n"));
    QCOMPARE(bound["scan"]["description"], QVariant("Scan Text from Screen"));
    QCOMPARE(bound["scan"]["preferred_trigger"], QVariant("SHIFT+LOGO+F2"));
    // Offered without keys, so that the user can give it some in the desktop's settings.
    QVERIFY(!bound["new-note"].contains("preferred_trigger"));
}

void TestGlobalShortcutsPortal::showsWhatTheDesktopAssigned_data()
{
    QTest::addColumn<BindAnswer>("answer");
    QTest::addColumn<State>("toggle");
    QTest::addColumn<QString>("keys");

    // Whether the desktop puts the triggers in its answer or only lists them afterwards, Toggle
    // ends Active with the desktop's description of the keys. A cancelled dialog leaves
    // NotAssigned with no keys.
    QTest::newRow("triggers in the answer")
        << BindAnswer::WithTriggers << State::Active << "Ctrl+Alt+N (desktop)";
    QTest::newRow("triggers listed after the answer")
        << BindAnswer::WithoutTriggers << State::Active << "Ctrl+Alt+N (desktop)";
    QTest::newRow("dialog cancelled") << BindAnswer::Cancelled << State::NotAssigned << QString();
}

void TestGlobalShortcutsPortal::showsWhatTheDesktopAssigned()
{
    QFETCH(BindAnswer, answer);
    QFETCH(State, toggle);
    QFETCH(QString, keys);

    FakeDesktopPortal fake(withShortcuts);
    fake.setBindAnswer(answer);
    // The keys the portal shows are the desktop's description of the trigger, not the trigger
    // string it asked for.
    fake.describeTrigger("CTRL+ALT+n", "Ctrl+Alt+N (desktop)");
    QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QVERIFY(bindAndSettle(portal, defaultKeys()));
    // Retried until it matches or times out, because the final state may come after the first
    // change that bindAndSettle waits for.
    QTRY_COMPARE(portal.binding(LaunchAction::Toggle).state, toggle);
    QCOMPARE(portal.binding(LaunchAction::Toggle).keys, keys);
    // No keys asked for and none given.
    QCOMPARE(portal.binding(LaunchAction::NewNote).state, State::Unbound);
}

void TestGlobalShortcutsPortal::activatedRunsItsAction_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("ourSession");
    QTest::addColumn<std::optional<LaunchAction>>("action");

    // Each known id maps to its action. The last two rows expect no emission: an unknown id, or
    // the right id from a session that is not the portal's.
    QTest::newRow("show or hide") << "toggle" << true << std::optional(LaunchAction::Toggle);
    QTest::newRow("new note") << "new-note" << true << std::optional(LaunchAction::NewNote);
    QTest::newRow("quick switcher")
        << "quick-switcher" << true << std::optional(LaunchAction::QuickSwitcher);
    QTest::newRow("scan") << "scan" << true << std::optional(LaunchAction::Scan);
    QTest::newRow("unknown id") << "quit" << true << std::optional<LaunchAction>();
    QTest::newRow("another program's session")
        << "toggle" << false << std::optional<LaunchAction>();
}

void TestGlobalShortcutsPortal::activatedRunsItsAction()
{
    QFETCH(QString, id);
    QFETCH(bool, ourSession);
    QFETCH(std::optional<LaunchAction>, action);

    FakeDesktopPortal fake(withShortcuts);
    QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QVERIFY(bindAndSettle(portal, defaultKeys()));
    QSignalSpy activated(&portal, &GlobalShortcuts::activated);
    // Rows for our session pass an empty path. The other row passes the path of a different
    // session.
    fake.activate(id, ourSession ? QString() : "/org/freedesktop/portal/desktop/session/1_9/other");
    // The activation of a known id is followed by one the test knows arrives after it.
    fake.activate("toggle");
    // Signals arrive in order, so once the trailing Toggle has been seen, the first activation has
    // been either emitted or dropped. For "quit" only the trailing one arrives, giving size 1. For
    // "scan", Scan and then Toggle arrive, giving size 2 with Scan first.
    QTRY_VERIFY(!activated.isEmpty() &&
                activated.last().first().value<LaunchAction>() == LaunchAction::Toggle);
    const int expected = action ? 2 : 1;
    QTRY_COMPARE(activated.size(), expected);
    if (action)
        QCOMPARE(activated.first().first().value<LaunchAction>(), *action);
}

void TestGlobalShortcutsPortal::triggersChangedInTheDesktopShowUp()
{
    FakeDesktopPortal fake(withShortcuts);
    QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QVERIFY(bindAndSettle(portal, defaultKeys()));
    // With no description registered in the fake, the keys shown are the raw trigger string.
    QCOMPARE(portal.binding(LaunchAction::Toggle),
             (GlobalShortcuts::Binding{State::Active, "CTRL+ALT+n"}));

    // The new list names only new-note. New-note, which asked for no keys, becomes Active with
    // "Meta+N". Toggle is missing from the list, so it falls to NotAssigned.
    fake.changeTriggers({{"new-note", "Meta+N"}});
    QTRY_COMPARE(portal.binding(LaunchAction::NewNote),
                 (GlobalShortcuts::Binding{State::Active, "Meta+N"}));
    // The user took the keys away from the one that wanted some.
    QCOMPARE(portal.binding(LaunchAction::Toggle).state, State::NotAssigned);
}

void TestGlobalShortcutsPortal::newKeysAreBoundAgainInTheSameSession()
{
    FakeDesktopPortal fake(withShortcuts);
    QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QVERIFY(bindAndSettle(portal, defaultKeys()));
    GlobalShortcuts::Keys keys = defaultKeys();
    keys[LaunchAction::QuickSwitcher] = "Ctrl+Alt+K";
    portal.bind(keys);
    QTRY_COMPARE(portal.binding(LaunchAction::QuickSwitcher),
                 (GlobalShortcuts::Binding{State::Active, "CTRL+ALT+k"}));
    // Binding again reuses the open session: still one session, but a second BindShortcuts call
    // that carries the new preferred trigger.
    QCOMPARE(fake.sessionsCreated(), 1);
    QCOMPARE(fake.bindings().size(), 2);
    QCOMPARE(fake.bindings().last()["quick-switcher"]["preferred_trigger"], QVariant("CTRL+ALT+k"));
}

// KDE's Plasma 5.27 binds the shortcuts given as the session is created and answers BindShortcuts
// by opening System Settings: the keys work without it. New keys there are given in its settings:
// binding again shows what the desktop has.
void TestGlobalShortcutsPortal::aDesktopThatTakesTheShortcutsWithTheSessionIsNotAskedToBind()
{
    FakeDesktopPortal fake(withShortcuts);
    // The fake binds the shortcuts as the session is created, instead of waiting for
    // BindShortcuts.
    fake.takeShortcutsAtCreation();
    QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QVERIFY(bindAndSettle(portal, defaultKeys()));
    QCOMPARE(portal.binding(LaunchAction::Toggle),
             (GlobalShortcuts::Binding{State::Active, "CTRL+ALT+n"}));
    QCOMPARE(portal.binding(LaunchAction::NewNote).state, State::Unbound);
    // No BindShortcuts call was made, yet Toggle is Active and its activation arrives.
    QCOMPARE(fake.bindings().size(), 0);

    QSignalSpy activated(&portal, &GlobalShortcuts::activated);
    fake.activate("toggle");
    QTRY_COMPARE(activated.size(), 1);

    GlobalShortcuts::Keys keys = defaultKeys();
    keys[LaunchAction::QuickSwitcher] = "Ctrl+Alt+K";
    portal.bind(keys);
    // Keys asked for afterwards are not granted here. QuickSwitcher ends NotAssigned, Toggle keeps
    // its keys, and neither a bind call nor a second session follows.
    QTRY_COMPARE(portal.binding(LaunchAction::QuickSwitcher).state, State::NotAssigned);
    QCOMPARE(portal.binding(LaunchAction::Toggle),
             (GlobalShortcuts::Binding{State::Active, "CTRL+ALT+n"}));
    QCOMPARE(fake.sessionsCreated(), 1);
    QCOMPARE(fake.bindings().size(), 0);
}

// KDE's Plasma 5.27 keeps the keys under the session's token: a later start of the application
// gets them only under the same one.
void TestGlobalShortcutsPortal::everyStartNamesItsSessionAlike()
{
    FakeDesktopPortal fake(withShortcuts);
    fake.takeShortcutsAtCreation();
    QVERIFY(fake.start());
    QStringList tokens;
    // Each iteration builds and then destroys its own GlobalShortcutsPortal, as two separate
    // starts of the application would.
    for (int start = 0; start < 2; ++start) {
        GlobalShortcutsPortal portal(1s);
        QVERIFY(bindAndSettle(portal, defaultKeys()));
        // The token is the last segment of the session's object path.
        tokens.append(fake.sessionPath().section(u'/', -1));
    }
    QCOMPARE(fake.sessionsCreated(), 2);
    QCOMPARE(tokens.first(), tokens.last());
}

void TestGlobalShortcutsPortal::noPortal_data()
{
    QTest::addColumn<bool>("portalRuns");
    QTest::newRow("no portal on the bus") << false;
    QTest::newRow("a portal without the interface") << true;
}

void TestGlobalShortcutsPortal::noPortal()
{
    QFETCH(bool, portalRuns);
    // The fake advertises only a Screenshot interface. In the first row it is never started, so
    // nothing answers on the bus at all.
    FakeDesktopPortal fake({{"org.freedesktop.portal.Screenshot", 2}});
    if (portalRuns)
        QVERIFY(fake.start());
    GlobalShortcutsPortal portal(1s);
    QSignalSpy changed(&portal, &GlobalShortcuts::bindingsChanged);
    portal.bind(defaultKeys());
    // Even with no portal, bind() ends with a bindingsChanged, so the path None and the Unbound
    // states can be read after it.
    QTRY_VERIFY(!changed.isEmpty());
    QCOMPARE(portal.path(), GlobalShortcuts::Path::None);
    QCOMPARE(portal.binding(LaunchAction::Toggle).state, State::Unbound);
    QCOMPARE(fake.sessionsCreated(), 0);
}

// No portal when the keys are bound, one later (a desktop whose portal starts after the programs
// of the login), then it ends and starts again: each portal that comes gets the keys.
void TestGlobalShortcutsPortal::aPortalThatStartsLaterGetsTheKeys()
{
    // The portal object exists and has bound before any fake is on the bus.
    GlobalShortcutsPortal portal(1s);
    QSignalSpy changed(&portal, &GlobalShortcuts::bindingsChanged);
    portal.bind(defaultKeys());
    QTRY_VERIFY(!changed.isEmpty());
    QCOMPARE(portal.path(), GlobalShortcuts::Path::None);

    for (int start = 0; start < 2; ++start) {
        // Held in a unique_ptr so that reset() can take this fake off the bus partway through the
        // iteration.
        auto fake = std::make_unique<FakeDesktopPortal>(withShortcuts);
        QVERIFY(fake->start());
        // No further bind() call is made: the portal notices the new service by itself and binds
        // the keys it already holds.
        QTRY_COMPARE(portal.binding(LaunchAction::Toggle),
                     (GlobalShortcuts::Binding{State::Active, "CTRL+ALT+n"}));
        QCOMPARE(portal.path(), GlobalShortcuts::Path::Portal);
        // Each fake is new, so its count of one session shows exactly one session per appearance.
        QCOMPARE(fake->sessionsCreated(), 1);
        QSignalSpy activated(&portal, &GlobalShortcuts::activated);
        fake->activate("toggle");
        QTRY_COMPARE(activated.size(), 1);
        fake.reset();
        // Once the fake is gone, the path goes back to None and Toggle to Unbound. The second
        // iteration then shows that another appearance is picked up again.
        QTRY_COMPARE(portal.path(), GlobalShortcuts::Path::None);
        QCOMPARE(portal.binding(LaunchAction::Toggle).state, State::Unbound);
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestGlobalShortcutsPortal)
#include "tst_GlobalShortcutsPortal.moc"
