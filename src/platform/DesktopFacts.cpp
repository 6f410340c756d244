/*
 * Gathers DesktopCheck::Facts without blocking. The constructor fills in the environment's facts
 * at once, sends the X question to a thread of its own and the bus questions as asynchronous
 * calls, and each answer updates m_facts and emits changed(). Counters of questions still waiting
 * make isSettled(), and round numbers let a newer round of X or portal questions drop what an
 * older round answers late. Watchers on the bus set the tray fact as its service comes and goes,
 * ask the portal again when it starts and clear its facts when it ends; facts() adds what is on
 * disk at the moment it is called.
 */
#include "DesktopFacts.h"

#include "Autostart.h"
#include "DesktopPortal.h"
#include "OCRLanguages.h"
#include "StatusNotifierItem.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QLocale>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The Settings key read in askPortal(); onSettingChanged() compares against the same names, so
// only this one setting is taken.
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// As long as D-Bus gives a call by default: a portal started on demand, its desktop's backends
// with it, may take seconds.
constexpr std::chrono::milliseconds answerTimeout = std::chrono::seconds(25);

// Whether an X server answers, and whether an XEmbed tray manager runs on its default screen.
// Asked on a connection of its own, from a thread of its own: a server that does not answer
// keeps only that thread waiting.
std::pair<bool, bool> xDisplayAndTray()
{
    // xcb_connect with a null name reads DISPLAY, so when that is empty there is no server to
    // reach and nothing is tried.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {false, false};
    int screen = 0;
    // xcb_connect returns a connection object even when it fails, so its error is checked and it
    // is still disconnected.
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {false, false};
    }
    // The tray manager's selection is named per screen: screen 0 gives "_NET_SYSTEM_TRAY_S0".
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    // only_if_exists is 1, so an atom no client has made comes back as XCB_ATOM_NONE: there is
    // then no tray, and no atom is made by asking.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr);
    bool tray = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        // There is a tray only when some window owns the selection; a failed reply counts as none.
        tray = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    // xcb's replies are malloc'd and freed with free, which does nothing for a null reply.
    std::free(atom);
    xcb_disconnect(connection);
    return {true, tray};
}

// The three shipped languages come first, then each UI language that maps to a model, in the
// system's order, each once.
QStringList wantedLanguages()
{
    QStringList wanted = {QStringLiteral("ara"), QStringLiteral("heb"), QStringLiteral("eng")};
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = OCRLanguages::forLocale(QLocale(name));
        if (!language.isEmpty() && !wanted.contains(language))
            wanted.append(language);
    }
    return wanted;
}

} // namespace

DesktopFacts::DesktopFacts(QObject *parent)
    : QObject(parent)
{
    m_facts.kind = DesktopSession::kind();
    m_facts.desktop = DesktopSession::desktopName();
    m_facts.screenshots = DesktopSession::screenshotBackend();
    m_facts.shortcuts = DesktopSession::shortcutsBackend();
    // Recorded apart from whether the connection works, so the check can tell a bus that is not
    // named from one that does not answer.
    m_facts.sessionBusAddress = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    // Asked before the bus is tried, so the X facts come even without a session bus.
    askDisplay();
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_facts.sessionBus = bus.isConnected();
    // Without a bus nothing more is asked: the portal is never pending, and isSettled() waits only
    // on the display question.
    if (!m_facts.sessionBus)
        return;

    // The watcher reports only later changes; askWatcher() asks who owns the name now.
    auto *trayWatch = new QDBusServiceWatcher(StatusNotifierItem::watcherService(), bus,
                                              QDBusServiceWatcher::WatchForRegistration |
                                                  QDBusServiceWatcher::WatchForUnregistration,
                                              this);
    connect(trayWatch, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        m_facts.statusNotifierWatcher = true;
        emit changed();
    });
    connect(trayWatch, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        m_facts.statusNotifierWatcher = false;
        emit changed();
    });
    auto *portalWatch = new QDBusServiceWatcher(DesktopPortal::service(), bus,
                                                QDBusServiceWatcher::WatchForRegistration |
                                                    QDBusServiceWatcher::WatchForUnregistration,
                                                this);
    connect(portalWatch, &QDBusServiceWatcher::serviceRegistered, this, &DesktopFacts::askPortal);
    connect(portalWatch, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // A new round makes answers still on the way from the ended portal be dropped, and the
        // count goes to zero so isSettled() does not wait for them.
        ++m_portalRound;
        m_portalAsks = 0;
        m_facts.portalPending = false;
        m_facts.screenshotPortal.reset();
        m_facts.globalShortcutsPortal.reset();
        m_facts.colorScheme.reset();
        emit changed();
    });
    // The slot's argument type is looked up by its name when connecting.
    qRegisterMetaType<QDBusVariant>();
    // Keeps colorScheme current between rounds of questions.
    bus.connect(DesktopPortal::service(), DesktopPortal::path(), settingsInterface,
                QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    askWatcher();
    // askPortal() emits changed() at once with the portal pending.
    askPortal();
}

DesktopCheck::Facts DesktopFacts::facts() const
{
    // The languages and the autostart state are read again on each call rather than kept.
    DesktopCheck::Facts facts = m_facts;
    facts.installedLanguages = OCRLanguages::installed(OCRLanguages::dataPath());
    facts.wantedLanguages = wantedLanguages();
    facts.startAtLogin = Autostart(QString()).isEnabled();
    return facts;
}

bool DesktopFacts::isSettled() const
{
    // A bus call that times out also finishes, after answerTimeout; the display count falls only
    // when its thread ends.
    return m_displayAsks == 0 && m_watcherAsks == 0 && m_portalAsks == 0;
}

void DesktopFacts::askDisplay()
{
    ++m_displayAsks;
    // Each call starts a new round. With rounds 1 and 2 both waiting, m_displayAsks is 2; when
    // round 1 ends it drops to 1 and the facts stay as they were, because 1 is not the latest
    // round.
    const int round = ++m_displayRound;
    // Shared, so the pair lives as long as whichever holds it longer, the thread or the handler
    // below.
    auto answer = std::make_shared<std::pair<bool, bool>>();
    QThread *asking = QThread::create([answer] { *answer = xDisplayAndTray(); });
    // The thread ends itself: one that waits on a server that never answers outlives this object
    // without harm.
    connect(asking, &QThread::finished, asking, &QObject::deleteLater);
    // finished is emitted from the ending thread, so this runs later on this object's thread, and
    // not at all once this object is gone.
    connect(asking, &QThread::finished, this, [this, answer, round] {
        --m_displayAsks;
        if (round == m_displayRound)
            std::tie(m_facts.xDisplay, m_facts.xembedTray) = *answer;
        // Emitted for a stale round too, so listeners see isSettled() change.
        emit changed();
    });
    asking->start();
}

void DesktopFacts::askWatcher()
{
    ++m_watcherAsks;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    // NameHasOwner tells whether the StatusNotifierWatcher's name is owned right now.
    call << StatusNotifierItem::watcherService();
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, int(answerTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                --m_watcherAsks;
                const QDBusMessage reply = call->reply();
                // On an error or a timeout the fact stays as it was: false, or what the service
                // watcher has set since.
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    m_facts.statusNotifierWatcher = reply.arguments().first().toBool();
                emit changed();
            });
}

void DesktopFacts::askPortal()
{
    const int round = ++m_portalRound;
    // Three questions: the two interface versions and the colour scheme.
    m_portalAsks = 3;
    m_facts.portalPending = true;
    emit changed();
    DesktopPortal::askVersion(QStringLiteral("org.freedesktop.portal.Screenshot"), answerTimeout,
                              this, [this, round](std::optional<uint> version) {
                                  // A late answer of an earlier round is dropped without counting
                                  // down, because m_portalAsks now counts the latest round.
                                  if (round != m_portalRound)
                                      return;
                                  // Nothing here means the portal does not offer the interface,
                                  // answered with an error or did not answer in time.
                                  m_facts.screenshotPortal = version;
                                  portalAnswered();
                              });
    DesktopPortal::askVersion(QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                              answerTimeout, this, [this, round](std::optional<uint> version) {
                                  if (round != m_portalRound)
                                      return;
                                  m_facts.globalShortcutsPortal = version;
                                  portalAnswered();
                              });
    DesktopPortal::ask(settingsInterface, QStringLiteral("Read"), {appearance, colorSchemeKey},
                       answerTimeout, this, [this, round](const std::optional<QVariant> &scheme) {
                           if (round != m_portalRound)
                               return;
                           m_facts.colorScheme =
                               scheme ? std::optional(scheme->toUInt()) : std::nullopt;
                           portalAnswered();
                       });
}

void DesktopFacts::portalAnswered()
{
    // Pending clears only with the round's third answer; each answer still emits changed(), so
    // partial results show.
    if (--m_portalAsks == 0)
        m_facts.portalPending = false;
    emit changed();
}

void DesktopFacts::onSettingChanged(const QString &group, const QString &key,
                                    const QDBusVariant &value)
{
    if (group != appearance || key != colorSchemeKey)
        return;
    // Taken whatever the round, and pending is left as it is.
    m_facts.colorScheme = value.variant().toUInt();
    emit changed();
}
