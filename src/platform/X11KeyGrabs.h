#pragma once

#include "GlobalShortcuts.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <xcb/xcb.h>

// Global keys on an X11 session: passive grabs of each bound key on the root window, through the
// application's own X connection, once for every combination of Num Lock, Caps Lock and Scroll
// Lock, so that a key works whatever those locks are. A key the server refuses (another client
// grabbed it first) is Taken, and none of its grabs is kept. The grabs follow changes of the
// keyboard mapping, and end with this object. Without an X connection the path is None.
class X11KeyGrabs : public GlobalShortcuts, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11KeyGrabs(QObject *parent = nullptr);
    ~X11KeyGrabs() override;

    Path path() const override;
    void bind(const Keys &keys) override;
    Binding binding(LaunchAction action) const override;
    void setSuspended(bool suspended) override;

private:
    struct Grab {
        LaunchAction action;
        xcb_keycode_t keycode;
        // Without the lock modifiers.
        std::uint16_t modifiers;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void grabAll();
    void ungrabAll();

    xcb_connection_t *m_connection;
    Keys m_keys;
    QMap<LaunchAction, Binding> m_bindings;
    QList<Grab> m_grabs;
    // Every lock modifier bit; a press matches a grab whatever of these it carries.
    std::uint16_t m_lockMask = 0;
    // The grabbed key held down now: the keyboard's repeat of it runs nothing.
    xcb_keycode_t m_held = 0;
    bool m_suspended = false;
};
