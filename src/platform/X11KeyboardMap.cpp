#include "X11KeyboardMap.h"

#include "X11Connection.h"

#include <QCoreApplication>
#include <QPointer>

// The XKB protocol header names a field "explicit", a C++ keyword.
#define explicit explicitComponents
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

void X11KeyboardMap::Unref::operator()(xkb_context *context) const
{
    xkb_context_unref(context);
}

void X11KeyboardMap::Unref::operator()(xkb_keymap *keymap) const
{
    xkb_keymap_unref(keymap);
}

X11KeyboardMap *X11KeyboardMap::get()
{
    // A child of the application: it goes with it, and its native event filter before the event
    // dispatcher.
    static QPointer<X11KeyboardMap> map;
    if (!map) {
        if (xcb_connection_t *connection = X11Connection::get())
            map = new X11KeyboardMap(connection);
    }
    return map;
}

X11KeyboardMap::X11KeyboardMap(xcb_connection_t *connection)
    : QObject(QCoreApplication::instance())
    , m_connection(connection)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    std::uint8_t xkbEvent = 0;
    if (!xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent, nullptr))
        return;
    // The map comes from the server: no rules or include files are read.
    m_context.reset(xkb_context_new(
        xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    m_xkbEvent = xkbEvent;
    // An XKB-aware connection, as Qt's is, gets no core MappingNotify when a layout is set or
    // another keyboard comes: these events tell it instead. Selected before the first read, so
    // that no change goes unseen, and in addition to what Qt selected on the same connection,
    // which stays as it was.
    constexpr std::uint16_t events =
        XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr std::uint16_t parts =
        XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
    xcb_xkb_select_events(connection, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, parts, parts,
                          nullptr);
}

xkb_keymap *X11KeyboardMap::keymap()
{
    if (m_keymap || !m_context)
        return m_keymap.get();
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(m_connection);
    if (device >= 0) {
        m_keymap.reset(xkb_x11_keymap_new_from_device(m_context.get(), m_connection, device,
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS));
    }
    return m_keymap.get();
}

bool X11KeyboardMap::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    bool change = type == XCB_MAPPING_NOTIFY;
    if (m_xkbEvent && type == m_xkbEvent) {
        // The XKB events share one code; the second byte tells which it is.
        const std::uint8_t kind = static_cast<const xcb_xkb_map_notify_event_t *>(message)->xkbType;
        change = kind == XCB_XKB_MAP_NOTIFY || kind == XCB_XKB_NEW_KEYBOARD_NOTIFY;
    }
    if (change) {
        m_keymap.reset();
        emit changed();
    }
    // Qt follows the same events for its own keyboard.
    return false;
}
