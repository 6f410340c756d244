#include "X11KeyGrabs.h"

#include "KeySymbols.h"
#include "X11Connection.h"

#include <QCoreApplication>

// The XKB protocol header names a field "explicit", a C++ keyword.
#define explicit explicitComponents
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

constexpr std::uint32_t numLockSym = 0xff7f;
constexpr std::uint32_t scrollLockSym = 0xff14;
constexpr std::uint32_t altSyms[] = {0xffe9, 0xffea};   // Alt_L, Alt_R
constexpr std::uint32_t superSyms[] = {0xffeb, 0xffec}; // Super_L, Super_R
constexpr std::uint8_t badAccess = 10;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

// The keyboard's modifier keys as the server maps them now: which modifier bits they set.
class ModifierMap {
public:
    explicit ModifierMap(xcb_connection_t *connection)
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        m_minKeycode = setup->min_keycode;
        m_keys.reset(xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                     setup->max_keycode - setup->min_keycode + 1),
            nullptr));
        m_modifiers.reset(xcb_get_modifier_mapping_reply(
            connection, xcb_get_modifier_mapping(connection), nullptr));
    }

    // The modifier bit a key giving one of `keysyms` sets, or `fallback`.
    std::uint16_t modifierMask(std::initializer_list<std::uint32_t> keysyms,
                               std::uint16_t fallback) const
    {
        if (!m_modifiers)
            return fallback;
        const int perModifier = m_modifiers->keycodes_per_modifier;
        const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(m_modifiers.get());
        for (const std::uint32_t sym : keysyms) {
            const xcb_keycode_t wanted = keycode(sym);
            for (int index = 0; wanted && index < 8 * perModifier; ++index) {
                if (keycodes[index] == wanted)
                    return std::uint16_t(1u << (index / perModifier));
            }
        }
        return fallback;
    }

private:
    // The first keycode that gives `keysym` without a group switch, or 0: modifier keys are in
    // the first group.
    xcb_keycode_t keycode(std::uint32_t keysym) const
    {
        if (!m_keys)
            return 0;
        const int perKeycode = m_keys->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(m_keys.get());
        const int count = xcb_get_keyboard_mapping_keysyms_length(m_keys.get());
        for (int index = 0; index < count; ++index) {
            if (index % perKeycode < 2 && syms[index] == keysym)
                return xcb_keycode_t(m_minKeycode + index / perKeycode);
        }
        return 0;
    }

    xcb_keycode_t m_minKeycode = 0;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeReply> m_keys;
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, FreeReply> m_modifiers;
};

} // namespace

void X11KeyGrabs::FreeContext::operator()(xkb_context *context) const
{
    xkb_context_unref(context);
}

X11KeyGrabs::X11KeyGrabs(QObject *parent)
    : GlobalShortcuts(parent)
    , m_connection(X11Connection::get())
{
    if (!m_connection)
        return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    std::uint8_t xkbEvent = 0;
    if (xkb_x11_setup_xkb_extension(
            m_connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent, nullptr)) {
        // The map comes from the server: no rules or include files are read.
        m_xkb.reset(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
        m_xkbEvent = xkbEvent;
        // An XKB-aware connection, as Qt's is, gets no core MappingNotify when a layout is set
        // or another keyboard comes: these events tell it instead. Selected in addition to what
        // Qt selected on the same connection, which stays as it was.
        constexpr std::uint16_t events =
            XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        constexpr std::uint16_t parts =
            XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
        xcb_xkb_select_events(m_connection, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, parts,
                              parts, nullptr);
    }
}

X11KeyGrabs::~X11KeyGrabs()
{
    if (!m_connection)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrabAll();
    xcb_flush(m_connection);
}

GlobalShortcuts::Path X11KeyGrabs::path() const
{
    return m_connection ? Path::XGrabs : Path::None;
}

void X11KeyGrabs::bind(const Keys &keys)
{
    m_keys = keys;
    grabAll();
}

GlobalShortcuts::Binding X11KeyGrabs::binding(LaunchAction action) const
{
    return m_bindings.value(action);
}

void X11KeyGrabs::setSuspended(bool suspended)
{
    if (suspended == m_suspended || !m_connection)
        return;
    m_suspended = suspended;
    if (suspended) {
        ungrabAll();
        xcb_flush(m_connection);
    } else {
        grabAll();
    }
}

void X11KeyGrabs::grabAll()
{
    m_grabQueued = false;
    // The keyboard map changed while suspended: the grabs come back with the suspension's end.
    if (m_suspended)
        return;
    const QMap<LaunchAction, Binding> before = m_bindings;
    m_bindings.clear();
    if (!m_connection) {
        if (before != m_bindings)
            emit bindingsChanged();
        return;
    }
    ungrabAll();
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        m_xkb ? xkb_x11_keymap_new_from_device(m_xkb.get(), m_connection,
                                               xkb_x11_get_core_keyboard_device_id(m_connection),
                                               XKB_KEYMAP_COMPILE_NO_FLAGS)
              : nullptr,
        &xkb_keymap_unref);
    const ModifierMap keyboard(m_connection);
    const std::uint16_t alt = keyboard.modifierMask({altSyms[0], altSyms[1]}, XCB_MOD_MASK_1);
    const std::uint16_t super = keyboard.modifierMask({superSyms[0], superSyms[1]}, XCB_MOD_MASK_4);
    const std::uint16_t numLock = keyboard.modifierMask({numLockSym}, XCB_MOD_MASK_2);
    const std::uint16_t scrollLock = keyboard.modifierMask({scrollLockSym}, 0);
    m_lockMask = XCB_MOD_MASK_LOCK | numLock | scrollLock;
    std::set<std::uint16_t> lockCombinations;
    for (int subset = 0; subset < 8; ++subset) {
        lockCombinations.insert(std::uint16_t((subset & 1 ? XCB_MOD_MASK_LOCK : 0) |
                                              (subset & 2 ? numLock : 0) |
                                              (subset & 4 ? scrollLock : 0)));
    }
    const xcb_window_t root = X11Connection::rootWindow(m_connection);

    // The keysym and modifiers of each action bound so far: two actions with the same keys
    // cannot both have them.
    QList<std::pair<std::uint32_t, std::uint16_t>> bound;
    for (const LaunchAction action : allLaunchActions) {
        const QString text = m_keys.value(action);
        if (text.isEmpty())
            continue;
        const std::optional<QKeyCombination> keys = KeySymbols::fromPortableText(text);
        const std::optional<std::uint32_t> sym =
            keys ? KeySymbols::keysym(keys->key()) : std::nullopt;
        const QList<KeySymbols::KeyPlace> places =
            sym && keymap ? KeySymbols::places(keymap.get(), *sym) : QList<KeySymbols::KeyPlace>();
        std::uint16_t modifiers = 0;
        if (keys) {
            const Qt::KeyboardModifiers qt = keys->keyboardModifiers();
            modifiers = std::uint16_t((qt & Qt::ShiftModifier ? XCB_MOD_MASK_SHIFT : 0) |
                                      (qt & Qt::ControlModifier ? XCB_MOD_MASK_CONTROL : 0) |
                                      (qt & Qt::AltModifier ? alt : 0) |
                                      (qt & Qt::MetaModifier ? super : 0));
        }
        if (places.isEmpty() || bound.contains(std::pair(*sym, modifiers))) {
            m_bindings.insert(action, {State::Unusable, {}});
            continue;
        }
        QList<Grab> grabs;
        for (const KeySymbols::KeyPlace &place : places) {
            grabs.append({action, xcb_keycode_t(place.keycode),
                          std::uint16_t(modifiers | (place.shift ? XCB_MOD_MASK_SHIFT : 0)),
                          place.group});
        }
        // The keys of another action of ours may share a keycode in another group (Ctrl+Alt+Y
        // and Ctrl+Alt+Z on a German and an English group): such a grab is there already.
        std::set<std::pair<xcb_keycode_t, std::uint16_t>> toGrab;
        for (const Grab &grab : std::as_const(grabs)) {
            const bool ours = std::any_of(m_grabs.cbegin(), m_grabs.cend(), [&](const Grab &had) {
                return had.keycode == grab.keycode && had.modifiers == grab.modifiers;
            });
            if (!ours)
                toGrab.insert({grab.keycode, grab.modifiers});
        }
        // All the grabs go out before the first answer is awaited: one round trip, not eight.
        QList<xcb_void_cookie_t> cookies;
        for (const auto &[keycode, grabbed] : toGrab) {
            for (const std::uint16_t locks : lockCombinations) {
                cookies.append(xcb_grab_key_checked(m_connection, 0, root, grabbed | locks, keycode,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            }
        }
        std::optional<std::uint8_t> refusal;
        for (const xcb_void_cookie_t cookie : cookies) {
            if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
                refusal = error->error_code;
                std::free(error);
            }
        }
        // A key that works only with some of the locks or in some groups would puzzle more than
        // one that is refused: none of its grabs stays.
        if (refusal) {
            for (const auto &[keycode, grabbed] : toGrab) {
                for (const std::uint16_t locks : lockCombinations)
                    xcb_ungrab_key(m_connection, keycode, root, grabbed | locks);
            }
            m_bindings.insert(action, {*refusal == badAccess ? State::Taken : State::Unusable, {}});
            continue;
        }
        m_grabs.append(grabs);
        bound.append({*sym, modifiers});
        m_bindings.insert(action, {State::Active, text});
    }
    xcb_flush(m_connection);
    if (before != m_bindings)
        emit bindingsChanged();
}

void X11KeyGrabs::ungrabAll()
{
    const xcb_window_t root = X11Connection::rootWindow(m_connection);
    // Only this client's grabs go, whatever their modifiers.
    for (const Grab &grab : std::as_const(m_grabs))
        xcb_ungrab_key(m_connection, grab.keycode, root, XCB_MOD_MASK_ANY);
    m_grabs.clear();
    m_held = 0;
}

void X11KeyGrabs::grabAgainSoon()
{
    // A new layout comes as several events: one grabbing for all of them, once they are in.
    if (m_grabQueued)
        return;
    m_grabQueued = true;
    QMetaObject::invokeMethod(this, &X11KeyGrabs::grabAll, Qt::QueuedConnection);
}

const X11KeyGrabs::Grab *X11KeyGrabs::grabFor(xcb_keycode_t keycode, std::uint16_t modifiers,
                                              std::uint32_t group) const
{
    const auto pressed = [&](const Grab &grab) {
        return grab.keycode == keycode && grab.modifiers == modifiers;
    };
    // The key as the active group gives it first; then the key of an action whose symbol the
    // active group has on no key at all, as it is in another group (N while Hebrew is active).
    // A key that gives another action's symbol in the active group runs nothing of ours.
    for (const Grab &grab : m_grabs) {
        if (pressed(grab) && grab.group == group)
            return &grab;
    }
    for (const Grab &grab : m_grabs) {
        if (pressed(grab) && std::none_of(m_grabs.cbegin(), m_grabs.cend(), [&](const Grab &other) {
                return other.action == grab.action && other.group == group;
            }))
            return &grab;
    }
    return nullptr;
}

bool X11KeyGrabs::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    switch (type) {
    case XCB_KEY_PRESS: {
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        if (press->event != X11Connection::rootWindow(m_connection) || press->detail == m_held)
            break;
        // An XKB-aware connection gets the active group in bits 13 and 14 of the state.
        const std::uint16_t modifiers = press->state & ~m_lockMask & 0xff;
        const std::uint32_t group = (press->state >> 13) & 3;
        if (const Grab *grab = grabFor(press->detail, modifiers, group)) {
            m_held = press->detail;
            // Not from inside the native event handler: the action shows windows.
            QMetaObject::invokeMethod(
                this, [this, action = grab->action] { emit activated(action); },
                Qt::QueuedConnection);
        }
        break;
    }
    case XCB_KEY_RELEASE:
        if (static_cast<const xcb_key_release_event_t *>(message)->detail == m_held)
            m_held = 0;
        break;
    case XCB_MAPPING_NOTIFY:
        // Other keycodes may give the bound keys now.
        grabAgainSoon();
        break;
    default:
        if (m_xkbEvent && type == m_xkbEvent) {
            // The XKB events share one code; the second byte tells which it is.
            const auto *xkb = static_cast<const xcb_xkb_map_notify_event_t *>(message);
            if (xkb->xkbType == XCB_XKB_MAP_NOTIFY || xkb->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY)
                grabAgainSoon();
        }
        break;
    }
    // Qt goes on with the event: a key press dates the user's last action, which lets the window
    // a shortcut shows take the focus.
    return false;
}
