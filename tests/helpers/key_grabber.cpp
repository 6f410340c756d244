// Another program that holds a global key: grabs one key on the root window, as a desktop's own
// shortcut daemon does, prints "grabbed" once the server took the grab, and holds it until it is
// ended.
//
//   key_grabber KEYSYM MODIFIERS
//
// KEYSYM is the key's X keysym as a number (110 for "n"), MODIFIERS the X modifier mask (12 for
// Control with Mod1, which is Alt).

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: key_grabber KEYSYM MODIFIERS\n", stderr);
        return 2;
    }
    const xcb_keysym_t keysym = xcb_keysym_t(std::strtoul(argv[1], nullptr, 0));
    const uint16_t modifiers = uint16_t(std::strtoul(argv[2], nullptr, 0));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                 setup->max_keycode - setup->min_keycode + 1),
        nullptr);
    if (!mapping)
        return 1;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int count = xcb_get_keyboard_mapping_keysyms_length(mapping);
    xcb_keycode_t keycode = 0;
    for (int index = 0; index < count && !keycode; ++index) {
        if (syms[index] == keysym)
            keycode = xcb_keycode_t(setup->min_keycode + index / mapping->keysyms_per_keycode);
    }
    std::free(mapping);
    if (!keycode)
        return 1;
    if (xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_grab_key_checked(connection, 0, root, modifiers, keycode,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
        std::free(error);
        return 1;
    }
    std::puts("grabbed");
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection))
        std::free(event);
    return 0;
}
