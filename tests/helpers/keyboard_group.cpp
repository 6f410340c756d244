// Makes a group of the keyboard map the active one, as a user's switch between layouts does, and
// prints the group the server then has active.
//
//   keyboard_group GROUP
//
// GROUP counts from 0: with the layouts "il,us", 0 is Hebrew and 1 English.

// The XKB protocol header names a field "explicit", a C++ keyword.
#define explicit explicitComponents
#include <xcb/xkb.h>
#undef explicit

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: keyboard_group GROUP\n", stderr);
        return 2;
    }
    const auto group = std::uint8_t(std::strtoul(argv[1], nullptr, 10));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_xkb_use_extension_reply_t *xkb = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr);
    const bool supported = xkb && xkb->supported;
    std::free(xkb);
    if (!supported)
        return 1;
    xcb_xkb_latch_lock_state(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0);
    xcb_xkb_get_state_reply_t *state = xcb_xkb_get_state_reply(
        connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr);
    if (!state)
        return 1;
    std::printf("%u\n", unsigned(state->lockedGroup));
    std::free(state);
    xcb_disconnect(connection);
    return 0;
}
