#pragma once

#include "GlobalShortcuts.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <xcb/xcb.h>

#include <memory>

struct xkb_context;

// Global keys on an X11 session: passive grabs of each bound key on the root window, through the
// application's own X connection, on every key that gives the key's symbol in any group of the
// keyboard map (with Shift where the symbol needs it), and once for every combination of Num Lock,
// Caps Lock and Scroll Lock, so that a key works whatever those locks are and whichever group is
// active: Ctrl+Alt+N works while a Hebrew group without N is. A key the server refuses (another
// client grabbed it first) is Taken, and none of its grabs is kept. The grabs follow changes of
// the keyboard map and of the keyboard, and end with this object. Without an X connection the
// path is None.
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
        // The layout group in which the keycode gives the action's key.
        std::uint32_t group;
    };

    struct FreeContext {
        void operator()(xkb_context *context) const;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void grabAll();
    void ungrabAll();
    void grabAgainSoon();
    // The grab a press of `keycode` with `modifiers` while `group` is active runs, or nullptr.
    const Grab *grabFor(xcb_keycode_t keycode, std::uint16_t modifiers, std::uint32_t group) const;

    xcb_connection_t *m_connection;
    std::unique_ptr<xkb_context, FreeContext> m_xkb;
    // The first event code of the XKB extension; 0 without it.
    std::uint8_t m_xkbEvent = 0;
    bool m_grabQueued = false;
    Keys m_keys;
    QMap<LaunchAction, Binding> m_bindings;
    QList<Grab> m_grabs;
    // Every lock modifier bit; a press matches a grab whatever of these it carries.
    std::uint16_t m_lockMask = 0;
    // The grabbed key held down now: the keyboard's repeat of it runs nothing.
    xcb_keycode_t m_held = 0;
    bool m_suspended = false;
};
