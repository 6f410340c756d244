#include "LatinKeyMeaning.h"

#include "X11Connection.h"

#include <QCoreApplication>
#include <QKeyEvent>

// The XKB protocol header names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <bitset>

namespace {

// The group of a key event's X state.
xkb_layout_index_t groupOf(quint32 xState)
{
    return (xState >> 13) & 3;
}

bool isLatinGroup(xkb_keymap *keymap, xkb_layout_index_t group)
{
    std::bitset<26> letters;
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
         ++key) {
        if (group >= xkb_keymap_num_layouts_for_key(keymap, key))
            continue;
        const xkb_keysym_t *symbols = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, key, group, 0, &symbols) == 1 &&
            symbols[0] >= XKB_KEY_a && symbols[0] <= XKB_KEY_z)
            letters.set(symbols[0] - XKB_KEY_a);
    }
    return letters.all();
}

// The Qt key of a Latin-1 character's key symbol, which is its code point; Qt names a letter by
// its capital where Latin-1 has one (not for ÿ and µ). 0 for any other symbol.
int qtKeyOf(xkb_keysym_t symbol)
{
    if (!((symbol >= 0x20 && symbol <= 0x7e) || (symbol >= 0xa0 && symbol <= 0xff)))
        return 0;
    const char32_t capital = QChar::toUpper(char32_t(symbol));
    return int(capital <= 0xff ? capital : symbol);
}

} // namespace

void LatinKeyMeaning::Unref::operator()(xkb_context *context) const
{
    xkb_context_unref(context);
}

void LatinKeyMeaning::Unref::operator()(xkb_keymap *keymap) const
{
    xkb_keymap_unref(keymap);
}

void LatinKeyMeaning::Unref::operator()(xkb_state *state) const
{
    xkb_state_unref(state);
}

LatinKeyMeaning::LatinKeyMeaning(QObject *parent)
    : QObject(parent)
    , m_context(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
    , m_followsDisplay(true)
{}

LatinKeyMeaning::LatinKeyMeaning(const QString &layouts, QObject *parent)
    : QObject(parent)
    , m_context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES))
    , m_followsDisplay(false)
{
    if (!m_context)
        return;
    const QByteArray layout = layouts.toUtf8();
    const xkb_rule_names names{"evdev", "pc105", layout.constData(), "", ""};
    takeKeymap(xkb_keymap_new_from_names(m_context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

LatinKeyMeaning::~LatinKeyMeaning()
{
    if (m_xkbEventBase >= 0)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<QKeyCombination> LatinKeyMeaning::of(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)) || event.nativeScanCode() == 0)
        return std::nullopt;
    if (!keymap() || !m_firstLatinGroup)
        return std::nullopt;
    const quint32 xState = event.nativeModifiers();
    if (m_latinGroups[groupOf(xState) % m_latinGroups.size()])
        return std::nullopt;
    // The real modifiers of the state are the map's first eight, in the X order (Shift, Lock,
    // Control, Mod1 to Mod5): they choose the level as they do in the active group.
    xkb_state_update_mask(m_state.get(), xState & 0xff, 0, 0, 0, 0, *m_firstLatinGroup);
    const int key = qtKeyOf(xkb_state_key_get_one_sym(m_state.get(), event.nativeScanCode()));
    if (!key)
        return std::nullopt;
    return QKeyCombination(modifiers, Qt::Key(key));
}

xkb_keymap *LatinKeyMeaning::keymap()
{
    if (m_keymap || !m_context || !m_followsDisplay)
        return m_keymap.get();
    xcb_connection_t *connection = X11Connection::get();
    if (!connection)
        return nullptr;
    if (m_xkbEventBase < 0) {
        // Told of changes from before the first read on, so that no change goes unseen.
        std::uint8_t eventBase = 0;
        if (!xkb_x11_setup_xkb_extension(
                connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &eventBase, nullptr))
            return nullptr;
        m_xkbEventBase = eventBase;
        const std::uint16_t events =
            XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        const std::uint16_t parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS;
        // Only these bits are touched: what else the connection selected (Qt's own keyboard
        // follows the same events) stays selected.
        xcb_xkb_select_events(connection, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, parts, parts,
                              nullptr);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device >= 0)
        takeKeymap(xkb_x11_keymap_new_from_device(m_context.get(), connection, device,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS));
    return m_keymap.get();
}

void LatinKeyMeaning::takeKeymap(xkb_keymap *keymap)
{
    m_keymap.reset(keymap);
    m_state.reset(keymap ? xkb_state_new(keymap) : nullptr);
    m_latinGroups.clear();
    m_firstLatinGroup.reset();
    if (!m_state) {
        m_keymap.reset();
        return;
    }
    for (xkb_layout_index_t group = 0; group < xkb_keymap_num_layouts(keymap); ++group) {
        m_latinGroups.push_back(isLatinGroup(keymap, group));
        if (m_latinGroups.back() && !m_firstLatinGroup)
            m_firstLatinGroup = group;
    }
}

bool LatinKeyMeaning::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != m_xkbEventBase)
        return false;
    // Every XKB event has its own kind in the second byte.
    const std::uint8_t kind = reinterpret_cast<const xcb_xkb_map_notify_event_t *>(event)->xkbType;
    if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY)
        takeKeymap(nullptr);
    return false;
}
