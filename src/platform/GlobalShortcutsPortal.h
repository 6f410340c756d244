#pragma once

#include "GlobalShortcuts.h"

#include <QVariantMap>

#include <chrono>

class PortalRequest;
class QDBusMessage;
class QDBusObjectPath;
class QDBusServiceWatcher;

// Global keys through the desktop portal's GlobalShortcuts interface (on the session bus), for
// Wayland sessions, where X grabs see no keys pressed in native programs. Binding first asks
// the interface's version: without an answer the path is None until a portal starts on the bus,
// when the keys are bound again there; a portal that goes away takes the path with it until one
// comes back. With an answer, it registers the
// application's desktop id (portals from 1.21 on refuse programs outside a sandbox that did not),
// creates a session and binds all four actions, each with its keys as the preferred trigger; the
// desktop decides, perhaps in a dialog of its own, and its triggers are what binding() tells, also
// when the user changes them later in the desktop's settings. Binding again while the session
// runs binds again with the new preferred triggers. A desktop that takes the shortcuts as the
// session is created (KDE's Plasma 5.27) is not asked to bind them, which would only open its
// settings; it keeps the keys it took from one start to the next and ignores new preferred ones,
// so binding again there only asks what it has now: other keys are given in its settings.
class GlobalShortcutsPortal : public GlobalShortcuts {
    Q_OBJECT

public:
    explicit GlobalShortcutsPortal(std::chrono::milliseconds replyTimeout = std::chrono::seconds(5),
                                   QObject *parent = nullptr);

    Path path() const override;
    void bind(const Keys &keys) override;
    Binding binding(LaunchAction action) const override;

private slots:
    void onActivated(const QDBusObjectPath &session, const QString &shortcutId,
                     qulonglong timestamp, const QVariantMap &options);
    void onShortcutsChanged(const QDBusMessage &message);

private:
    enum class Stage {
        Idle,
        Probing,
        Missing,
        CreatingSession,
        // Listing what a new session holds: the shortcuts, when the desktop took them with it.
        CheckingSession,
        Binding,
        Listing,
        Ready,
    };

    void probe();
    void createSession();
    void bindAgain();
    void bindShortcuts();
    void listShortcuts(Stage stage);
    // Calls `method` of the interface with `arguments`, the last of which are the options, in
    // place of the request that ran.
    void request(const QString &method, const QList<QVariant> &arguments);
    void onRequestFailed();
    void onResponse(uint response, const QVariantMap &results);
    void onPortalStarted();
    void onPortalEnded();
    void becomeMissing();
    void setPending();
    // The desktop's triggers: a(sa{sv}) as the portal sends it.
    void applyAssigned(const QVariant &shortcuts);
    void setBindings(const QMap<LaunchAction, Binding> &bindings);

    const std::chrono::milliseconds m_replyTimeout;
    Stage m_stage = Stage::Idle;
    Keys m_keys;
    // The keys changed while a request ran: bound again once it ends.
    bool m_bindAgain = false;
    QString m_session;
    // The desktop took the shortcuts as the session was created.
    bool m_takenAtCreation = false;
    // The request that runs; the answers of earlier ones are not listened to.
    PortalRequest *m_request = nullptr;
    QDBusServiceWatcher *m_portalWatch;
    QMap<LaunchAction, Binding> m_bindings;
};
