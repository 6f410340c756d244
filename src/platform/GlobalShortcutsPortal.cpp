#include "GlobalShortcutsPortal.h"

#include "DesktopPortal.h"
#include "KeySymbols.h"
#include "PortalRequest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <algorithm>
#include <utility>

namespace {

const QString interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

enum Response : uint { Success = 0 };

// One shortcut as the interface passes it: its id and its properties.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerTypes()
{
    static const bool registered = [] {
        // Before the first call: registered later, on Qt's D-Bus thread as a reply is read, they
        // can be missing from the reply (Qt 6.4).
        qRegisterMetaType<QDBusObjectPath>();
        qRegisterMetaType<QDBusVariant>();
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// Every action with its preferred trigger from `keys`, as the interface takes them.
QList<PortalShortcut> portalShortcuts(const GlobalShortcuts::Keys &keys)
{
    QList<PortalShortcut> shortcuts;
    for (const LaunchAction action : allLaunchActions) {
        QVariantMap properties{{QStringLiteral("description"), launchActionTitle(action)}};
        const std::optional<QKeyCombination> combination =
            KeySymbols::fromPortableText(keys.value(action));
        const QString trigger = combination ? KeySymbols::portalTrigger(*combination) : QString();
        if (!trigger.isEmpty())
            properties.insert(QStringLiteral("preferred_trigger"), trigger);
        shortcuts.append({QString::fromLatin1(launchActionWord(action)), properties});
    }
    return shortcuts;
}

// Whether a(sa{sv}) as the portal sends it lists any shortcut.
bool hasShortcuts(const QVariant &shortcuts)
{
    return shortcuts.canConvert<QDBusArgument>() &&
           !qdbus_cast<QList<PortalShortcut>>(shortcuts).isEmpty();
}

QString objectPath(const QVariant &value)
{
    return value.canConvert<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path()
                                               : value.toString();
}

} // namespace

GlobalShortcutsPortal::GlobalShortcutsPortal(std::chrono::milliseconds replyTimeout,
                                             QObject *parent)
    : GlobalShortcuts(parent)
    , m_replyTimeout(replyTimeout)
    , m_portalWatch(new QDBusServiceWatcher(DesktopPortal::service(), QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForRegistration |
                                                QDBusServiceWatcher::WatchForUnregistration,
                                            this))
{
    registerTypes();
    connect(m_portalWatch, &QDBusServiceWatcher::serviceRegistered, this,
            &GlobalShortcutsPortal::onPortalStarted);
    connect(m_portalWatch, &QDBusServiceWatcher::serviceUnregistered, this,
            &GlobalShortcutsPortal::onPortalEnded);
}

GlobalShortcuts::Path GlobalShortcutsPortal::path() const
{
    switch (m_stage) {
    case Stage::Idle:
    case Stage::Probing:
    case Stage::Missing:
        return Path::None;
    default:
        return Path::Portal;
    }
}

GlobalShortcuts::Binding GlobalShortcutsPortal::binding(LaunchAction action) const
{
    return m_bindings.value(action);
}

void GlobalShortcutsPortal::bind(const Keys &keys)
{
    m_keys = keys;
    switch (m_stage) {
    case Stage::Idle:
        probe();
        return;
    case Stage::Missing:
        return;
    case Stage::Ready:
        bindAgain();
        return;
    default:
        m_bindAgain = true;
        return;
    }
}

void GlobalShortcutsPortal::probe()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        becomeMissing();
        return;
    }
    m_stage = Stage::Probing;
    // A portal started on demand, its desktop's backends with it, may take longer than a request
    // would be given; nothing waits for this answer meanwhile.
    const auto probeTimeout = std::max(m_replyTimeout, std::chrono::milliseconds(25000));
    DesktopPortal::askVersion(interface, probeTimeout, this, [this](std::optional<uint> version) {
        // The portal ended meanwhile.
        if (m_stage != Stage::Probing)
            return;
        if (!version) {
            becomeMissing();
            return;
        }
        // Newer portals refuse programs outside a sandbox that did not say which desktop entry
        // they are; older ones do not know the call, which is as good.
        DesktopPortal::ask(QStringLiteral("org.freedesktop.host.portal.Registry"),
                           QStringLiteral("Register"),
                           {QStringLiteral(VELMORA_APP_ID), QVariantMap()}, m_replyTimeout, this,
                           [this](const std::optional<QVariant> &) {
                               if (m_stage == Stage::Probing)
                                   createSession();
                           });
    });
}

void GlobalShortcutsPortal::createSession()
{
    m_stage = Stage::CreatingSession;
    m_bindAgain = false;
    setPending();
    emit bindingsChanged();
    // KDE's backend of Plasma 5.27 takes the shortcuts here, and answers BindShortcuts only by
    // opening System Settings; other backends ignore the option and wait for BindShortcuts. It
    // keeps them under the session's token, which therefore stays the same from one start to the
    // next: under a new name each time, the keys would stay with the name of the first start and
    // be refused to every later one. The session's path holds the caller's own bus name too, so
    // no other program's session shares it.
    request(
        QStringLiteral("CreateSession"),
        {QVariantMap{{QStringLiteral("session_handle_token"), QStringLiteral("velmora")},
                     {QStringLiteral("shortcuts"), QVariant::fromValue(portalShortcuts(m_keys))}}});
}

void GlobalShortcutsPortal::bindAgain()
{
    if (!m_takenAtCreation) {
        bindShortcuts();
        return;
    }
    // Binding would open the desktop's settings instead, and a new session gets the keys the
    // desktop keeps already: the keys are changed in its settings, and what it has now is shown.
    m_bindAgain = false;
    setPending();
    listShortcuts(Stage::Listing);
}

void GlobalShortcutsPortal::bindShortcuts()
{
    m_stage = Stage::Binding;
    m_bindAgain = false;
    setPending();
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)),
             QVariant::fromValue(portalShortcuts(m_keys)), QString(), QVariantMap()});
}

void GlobalShortcutsPortal::listShortcuts(Stage stage)
{
    m_stage = stage;
    request(QStringLiteral("ListShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap()});
}

void GlobalShortcutsPortal::request(const QString &method, const QList<QVariant> &arguments)
{
    if (m_request)
        m_request->deleteLater();
    auto *request = new PortalRequest(interface, method, arguments, m_replyTimeout, this);
    m_request = request;
    connect(request, &PortalRequest::failed, this, [this, request] {
        if (request == m_request)
            onRequestFailed();
    });
    connect(request, &PortalRequest::responded, this,
            [this, request](uint response, const QVariantMap &results) {
                if (request == m_request)
                    onResponse(response, results);
            });
}

void GlobalShortcutsPortal::onRequestFailed()
{
    if (m_stage == Stage::CreatingSession) {
        becomeMissing();
        return;
    }
    if (m_stage == Stage::CheckingSession) {
        bindShortcuts();
        return;
    }
    // The desktop refused the triggers, or could not list them.
    QMap<LaunchAction, Binding> bindings;
    for (const LaunchAction action : allLaunchActions) {
        bindings.insert(action,
                        {m_keys.value(action).isEmpty() ? State::Unbound : State::NotAssigned, {}});
    }
    m_stage = Stage::Ready;
    setBindings(bindings);
}

void GlobalShortcutsPortal::onResponse(uint response, const QVariantMap &results)
{
    switch (m_stage) {
    case Stage::CreatingSession:
        m_session = objectPath(results.value(QStringLiteral("session_handle")));
        if (response != Success || m_session.isEmpty()) {
            becomeMissing();
            return;
        }
        QDBusConnection::sessionBus().connect(
            DesktopPortal::service(), DesktopPortal::path(), interface, QStringLiteral("Activated"),
            this, SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        QDBusConnection::sessionBus().connect(DesktopPortal::service(), DesktopPortal::path(),
                                              interface, QStringLiteral("ShortcutsChanged"), this,
                                              SLOT(onShortcutsChanged(QDBusMessage)));
        listShortcuts(Stage::CheckingSession);
        return;
    case Stage::CheckingSession:
        m_takenAtCreation =
            response == Success && hasShortcuts(results.value(QStringLiteral("shortcuts")));
        if (!m_takenAtCreation) {
            bindShortcuts();
            return;
        }
        m_stage = Stage::Ready;
        applyAssigned(results.value(QStringLiteral("shortcuts")));
        break;
    case Stage::Binding:
        // Some desktops answer the binding without the triggers they chose: they are asked.
        if (response == Success && results.contains(QStringLiteral("shortcuts"))) {
            m_stage = Stage::Ready;
            applyAssigned(results.value(QStringLiteral("shortcuts")));
        } else {
            listShortcuts(Stage::Listing);
            return;
        }
        break;
    case Stage::Listing:
        m_stage = Stage::Ready;
        applyAssigned(results.value(QStringLiteral("shortcuts")));
        break;
    default:
        return;
    }
    if (m_bindAgain)
        bindAgain();
}

void GlobalShortcutsPortal::onActivated(const QDBusObjectPath &session, const QString &shortcutId,
                                        qulonglong, const QVariantMap &)
{
    if (session.path() != m_session)
        return;
    if (const auto action = launchActionFromWord(shortcutId.toUtf8()))
        emit activated(*action);
}

void GlobalShortcutsPortal::onShortcutsChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || objectPath(arguments.first()) != m_session)
        return;
    applyAssigned(arguments.at(1));
}

void GlobalShortcutsPortal::applyAssigned(const QVariant &shortcuts)
{
    QMap<QString, QString> triggers;
    if (shortcuts.canConvert<QDBusArgument>()) {
        for (const PortalShortcut &shortcut : qdbus_cast<QList<PortalShortcut>>(shortcuts)) {
            triggers.insert(
                shortcut.id,
                shortcut.properties.value(QStringLiteral("trigger_description")).toString());
        }
    }
    QMap<LaunchAction, Binding> bindings;
    for (const LaunchAction action : allLaunchActions) {
        const QString trigger = triggers.value(QString::fromLatin1(launchActionWord(action)));
        if (!trigger.isEmpty())
            bindings.insert(action, {State::Active, trigger});
        else if (!m_keys.value(action).isEmpty())
            bindings.insert(action, {State::NotAssigned, {}});
    }
    setBindings(bindings);
}

// A portal that starts after the application, or again after it ended, gets the keys.
void GlobalShortcutsPortal::onPortalStarted()
{
    if (m_stage == Stage::Missing)
        probe();
}

// The session and its keys end with the portal.
void GlobalShortcutsPortal::onPortalEnded()
{
    if (m_stage != Stage::Idle && m_stage != Stage::Missing)
        becomeMissing();
}

void GlobalShortcutsPortal::becomeMissing()
{
    if (m_request)
        std::exchange(m_request, nullptr)->deleteLater();
    m_stage = Stage::Missing;
    m_session.clear();
    m_takenAtCreation = false;
    m_bindings.clear();
    emit bindingsChanged();
}

void GlobalShortcutsPortal::setPending()
{
    QMap<LaunchAction, Binding> bindings;
    for (const LaunchAction action : allLaunchActions) {
        if (!m_keys.value(action).isEmpty())
            bindings.insert(action, {State::Pending, {}});
    }
    setBindings(bindings);
}

void GlobalShortcutsPortal::setBindings(const QMap<LaunchAction, Binding> &bindings)
{
    if (bindings == m_bindings)
        return;
    m_bindings = bindings;
    emit bindingsChanged();
}
