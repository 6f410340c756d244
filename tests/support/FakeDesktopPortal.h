#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

// One shortcut as the GlobalShortcuts interface passes it: a(sa{sv}).
struct FakePortalShortcut {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(FakePortalShortcut)

inline QDBusArgument &operator<<(QDBusArgument &argument, const FakePortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, FakePortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// The desktop portal as a test plays it, on a session bus connection of its own in the test's
// process: it owns org.freedesktop.portal.Desktop and answers for the interfaces it is given a
// version of (the version property), the colour scheme when it has one, the host registry, and
// the GlobalShortcuts interface when it has a version for it. Like a real portal it builds request
// and session paths from the caller's name and tokens, and answers a request with its Response
// signal before it replies to the call. A slow portal replies to every call only after a delay.
class FakeDesktopPortal : public QDBusVirtualObject {
public:
    static inline const QString shortcutsInterface =
        QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

    enum class BindAnswer {
        // The triggers, in the Response.
        WithTriggers,
        // A Response without them: the caller has to list them.
        WithoutTriggers,
        // The user closed the desktop's dialog.
        Cancelled,
    };

    explicit FakeDesktopPortal(QMap<QString, uint> versions,
                               std::optional<uint> colorScheme = std::nullopt)
        : m_versions(std::move(versions))
        , m_colorScheme(colorScheme)
        , m_bus(QDBusConnection::connectToBus(
              QDBusConnection::SessionBus, QStringLiteral("fake-desktop-portal-%1").arg(++s_count)))
    {
        qDBusRegisterMetaType<FakePortalShortcut>();
        qDBusRegisterMetaType<QList<FakePortalShortcut>>();
    }

    ~FakeDesktopPortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // Takes the portal's name on the bus; false when there is no bus or the name is taken.
    bool start()
    {
        return m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                           this) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void setBindAnswer(BindAnswer answer) { m_bindAnswer = answer; }
    void setReplyDelay(std::chrono::milliseconds delay) { m_replyDelay = delay; }
    // Called after each reply goes out.
    void onReplySent(std::function<void()> sent) { m_replySent = std::move(sent); }
    // As KDE's backend of Plasma 5.27: the shortcuts in CreateSession's options are bound at once,
    // and BindShortcuts opens the desktop's settings (counted in bindings()), binding nothing.
    void takeShortcutsAtCreation() { m_takesAtCreation = true; }
    // What the desktop makes of a preferred trigger; without an entry, the trigger as given.
    void describeTrigger(const QString &preferred, const QString &description)
    {
        m_descriptions.insert(preferred, description);
    }

    QStringList registeredIds() const { return m_registeredIds; }
    int sessionsCreated() const { return m_sessionsCreated; }
    QString sessionPath() const { return m_sessionPath; }
    // The shortcuts of each BindShortcuts call, by id.
    QList<QMap<QString, QVariantMap>> bindings() const { return m_bindCalls; }

    // The user pressed the shortcut `id` (in `session`, by default the one created last).
    void activate(const QString &id, const QString &session = {})
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                       shortcutsInterface, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session.isEmpty() ? m_sessionPath : session))
               << id << qulonglong(1234) << QVariantMap();
        m_bus.send(signal);
    }

    // The user changed the triggers in the desktop's settings: id to trigger description.
    void changeTriggers(const QMap<QString, QString> &triggers)
    {
        m_assigned = triggers;
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                       shortcutsInterface, QStringLiteral("ShortcutsChanged"));
        signal << QVariant::fromValue(QDBusObjectPath(m_sessionPath))
               << QVariant::fromValue(assignedList());
        m_bus.send(signal);
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        const QString member = message.member();
        const QList<QVariant> arguments = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            member == QLatin1String("Get")) {
            const QString interface = arguments.value(0).toString();
            if (!m_versions.contains(interface) || arguments.value(1) != QStringLiteral("version"))
                return replyError(message,
                                  QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"));
            reply(message.createReply(
                QVariant::fromValue(QDBusVariant(m_versions.value(interface)))));
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.portal.Settings") &&
            member == QLatin1String("Read")) {
            if (!m_colorScheme)
                return replyError(message, QStringLiteral("org.freedesktop.portal.Error.NotFound"));
            reply(message.createReply(QVariant::fromValue(
                QDBusVariant(QVariant::fromValue(QDBusVariant(*m_colorScheme))))));
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.host.portal.Registry")) {
            m_registeredIds.append(arguments.value(0).toString());
            reply(message.createReply());
            return true;
        }
        if (message.interface() != shortcutsInterface || !m_versions.contains(shortcutsInterface))
            return replyError(message, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(arguments.size() - 1));
        const QString request =
            objectPath(QStringLiteral("request"),
                       options.value(QStringLiteral("handle_token")).toString(), message.service());
        if (member == QLatin1String("CreateSession")) {
            ++m_sessionsCreated;
            m_sessionPath =
                objectPath(QStringLiteral("session"),
                           options.value(QStringLiteral("session_handle_token")).toString(),
                           message.service());
            if (m_takesAtCreation)
                assign(options.value(QStringLiteral("shortcuts")));
            respond(request, 0, {{QStringLiteral("session_handle"), m_sessionPath}});
        } else if (member == QLatin1String("BindShortcuts") && m_takesAtCreation) {
            m_bindCalls.append(QMap<QString, QVariantMap>());
            respond(
                request, 0,
                {{QStringLiteral("shortcuts"), QVariant::fromValue(QList<FakePortalShortcut>())}});
        } else if (member == QLatin1String("BindShortcuts")) {
            QMap<QString, QVariantMap> shortcuts;
            for (const FakePortalShortcut &shortcut :
                 qdbus_cast<QList<FakePortalShortcut>>(arguments.value(1)))
                shortcuts.insert(shortcut.id, shortcut.properties);
            assign(arguments.value(1));
            m_bindCalls.append(shortcuts);
            switch (m_bindAnswer) {
            case BindAnswer::WithTriggers:
                respond(request, 0,
                        {{QStringLiteral("shortcuts"), QVariant::fromValue(assignedList())}});
                break;
            case BindAnswer::WithoutTriggers:
                respond(request, 0, {});
                break;
            case BindAnswer::Cancelled:
                m_assigned.clear();
                respond(request, 1, {});
                break;
            }
        } else if (member == QLatin1String("ListShortcuts")) {
            respond(request, 0,
                    {{QStringLiteral("shortcuts"), QVariant::fromValue(assignedList())}});
        } else {
            return replyError(message, QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        }
        reply(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        return true;
    }

private:
    QString objectPath(const QString &kind, const QString &token, QString sender) const
    {
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        return QStringLiteral("/org/freedesktop/portal/desktop/") + kind + QLatin1Char('/') +
               sender + QLatin1Char('/') + token;
    }

    // Assigns each of `shortcuts` (a(sa{sv})) its preferred trigger, in place of what was.
    void assign(const QVariant &shortcuts)
    {
        m_assigned.clear();
        for (const FakePortalShortcut &shortcut :
             qdbus_cast<QList<FakePortalShortcut>>(shortcuts)) {
            const QString preferred =
                shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            if (!preferred.isEmpty())
                m_assigned.insert(shortcut.id, m_descriptions.value(preferred, preferred));
        }
    }

    QList<FakePortalShortcut> assignedList() const
    {
        QList<FakePortalShortcut> list;
        for (auto it = m_assigned.cbegin(); it != m_assigned.cend(); ++it)
            list.append({it.key(), {{QStringLiteral("trigger_description"), it.value()}}});
        return list;
    }

    void respond(const QString &request, uint response, const QVariantMap &results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    }

    bool replyError(const QDBusMessage &message, const QString &name)
    {
        reply(message.createErrorReply(name, QStringLiteral("Not here")));
        return true;
    }

    void reply(const QDBusMessage &reply)
    {
        QTimer::singleShot(m_replyDelay, &m_timers, [this, reply] {
            m_bus.send(reply);
            if (m_replySent)
                m_replySent();
        });
    }

    static inline int s_count = 0;
    QMap<QString, uint> m_versions;
    std::optional<uint> m_colorScheme;
    QDBusConnection m_bus;
    BindAnswer m_bindAnswer = BindAnswer::WithTriggers;
    bool m_takesAtCreation = false;
    QMap<QString, QString> m_descriptions;
    QStringList m_registeredIds;
    int m_sessionsCreated = 0;
    QString m_sessionPath;
    QList<QMap<QString, QVariantMap>> m_bindCalls;
    QMap<QString, QString> m_assigned;
    std::chrono::milliseconds m_replyDelay{0};
    std::function<void()> m_replySent;
    // The delayed replies' timers, which end with the portal.
    QObject m_timers;
};
