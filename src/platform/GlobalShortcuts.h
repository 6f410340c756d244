#pragma once

#include "LaunchAction.h"

#include <QMap>
#include <QObject>
#include <QString>

// Keys that run the application's actions from any program, the way this desktop offers them:
// passive key grabs on an X11 session (X11KeyGrabs), the desktop portal's GlobalShortcuts
// interface on a Wayland one (GlobalShortcutsPortal). DesktopSession::globalShortcuts() picks.
class GlobalShortcuts : public QObject {
    Q_OBJECT

public:
    enum class Path {
        XGrabs,
        Portal,
        // Neither: the desktop's own keyboard settings must bind the command-line actions.
        None,
    };

    enum class State {
        // No keys asked for.
        Unbound,
        // The keys work from any program; for the portal, what the desktop assigned.
        Active,
        // Another program holds the keys already; they are not kept.
        Taken,
        // The keys cannot be used here: no key of the keyboard gives them, or another action of
        // ours has them already.
        Unusable,
        // Asked for, not answered yet (the desktop may show its own dialog meanwhile).
        Pending,
        // The desktop answered without a trigger for the action: the user assigns one in the
        // desktop's settings.
        NotAssigned,
    };

    struct Binding {
        State state = State::Unbound;
        // The keys that run the action now, as the desktop describes them; empty while none do.
        QString keys;
        bool operator==(const Binding &) const = default;
    };

    using Keys = QMap<LaunchAction, QString>;

    using QObject::QObject;

    // How the keys reach the application; None also before the path is known.
    virtual Path path() const = 0;

    // Binds each action to its keys (Qt's portable text, "Ctrl+Alt+N"; empty or missing: none),
    // in place of what was bound before. The outcome arrives through binding() and
    // bindingsChanged(), at once or later.
    virtual void bind(const Keys &keys) = 0;

    virtual Binding binding(LaunchAction action) const = 0;

    // While suspended, the bound keys reach the program that has the keyboard, so that the
    // settings can record them; the bindings stay as they are. Where the desktop itself owns the
    // keys (the portal), there is nothing to suspend.
    virtual void setSuspended(bool suspended) { Q_UNUSED(suspended); }

signals:
    // A bound key was pressed in whatever program had the keyboard.
    void activated(LaunchAction action);
    // A binding or the path changed.
    void bindingsChanged();
};
