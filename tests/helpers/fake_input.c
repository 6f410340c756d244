// Moves the pointer, clicks and presses keys in a KDE Plasma Wayland session through kwin's
// fake-input protocol, as a user's own devices would; kwin serves it only to programs whose
// desktop entry asks for it (X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input).
//
//   fake_input STEP...
//     move X Y      the pointer to X,Y (global, logical pixels)
//     click BUTTON  left or right pressed and released
//     press BUTTON, release BUTTON   one half of a click, for drags
//     key KEYS      keys pressed together and released in reverse: letters, digits, ctrl, alt,
//                   escape, return and down, e.g. ctrl+alt+n
//     type TEXT     lower-case letters, digits and spaces, one key each
//     wait MS       a pause, as between a person's two clicks
//
// Exits 0 once kwin has taken every step, 1 when kwin refuses the protocol, 2 on a bad step.

#define _POSIX_C_SOURCE 200809L

#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake_input;

static void global_added(void *data, struct wl_registry *registry, uint32_t name,
                         const char *interface, uint32_t version)
{
    (void)data;
    // Version 4 brought keys.
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static void pause_ms(long ms)
{
    struct timespec delay = {ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&delay, NULL);
}

static const struct {
    const char *name;
    uint32_t code;
} named_keys[] = {
    {"ctrl", KEY_LEFTCTRL}, {"alt", KEY_LEFTALT}, {"escape", KEY_ESC},
    {"return", KEY_ENTER},  {"down", KEY_DOWN},
};

// The evdev code of a key on a US keyboard: a name above, a lower-case letter or a digit; 0 for
// anything else.
static uint32_t key_code(const char *name)
{
    static const uint32_t letters[] = {
        KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
        KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
    };
    for (size_t i = 0; i < sizeof named_keys / sizeof named_keys[0]; ++i) {
        if (strcasecmp(name, named_keys[i].name) == 0)
            return named_keys[i].code;
    }
    if (name[0] == '\0' || name[1] != '\0')
        return 0;
    if (name[0] >= 'a' && name[0] <= 'z')
        return letters[name[0] - 'a'];
    if (name[0] == '0')
        return KEY_0;
    if (name[0] >= '1' && name[0] <= '9')
        return KEY_1 + (uint32_t)(name[0] - '1');
    return 0;
}

// Each event is sent and taken by kwin before the next, with a moment between them, so that the
// programs under the pointer see a press and its release apart.
static void send_key(struct wl_display *display, uint32_t code, uint32_t state)
{
    org_kde_kwin_fake_input_keyboard_key(fake_input, code, state);
    wl_display_roundtrip(display);
    pause_ms(30);
}

static int press_keys(struct wl_display *display, char *combination)
{
    uint32_t codes[8];
    size_t count = 0;
    for (char *name = strtok(combination, "+"); name; name = strtok(NULL, "+")) {
        if (count == sizeof codes / sizeof codes[0] || !(codes[count] = key_code(name)))
            return 0;
        ++count;
    }
    for (size_t i = 0; i < count; ++i)
        send_key(display, codes[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    while (count > 0)
        send_key(display, codes[--count], WL_KEYBOARD_KEY_STATE_RELEASED);
    return 1;
}

static int type_text(struct wl_display *display, const char *text)
{
    for (const char *c = text; *c; ++c) {
        const char name[2] = {*c, '\0'};
        const uint32_t code = *c == ' ' ? KEY_SPACE : key_code(name);
        if (!code)
            return 0;
        send_key(display, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        send_key(display, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    }
    return 1;
}

// The evdev code of a mouse button: left or right; 0 for anything else.
static uint32_t button_code(const char *name)
{
    if (strcmp(name, "left") == 0)
        return BTN_LEFT;
    if (strcmp(name, "right") == 0)
        return BTN_RIGHT;
    return 0;
}

static int send_button(struct wl_display *display, const char *name, uint32_t state)
{
    const uint32_t button = button_code(name);
    if (!button)
        return 0;
    org_kde_kwin_fake_input_button(fake_input, button, state);
    wl_display_roundtrip(display);
    pause_ms(50);
    return 1;
}

int main(int argc, char *argv[])
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "fake_input: the compositor offers no fake input to this program\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Velmora tests", "drives the desktop");

    for (int i = 1; i < argc; ++i) {
        const char *step = argv[i];
        int done = 0;
        if (strcmp(step, "move") == 0 && i + 2 < argc) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input,
                                                            wl_fixed_from_int(atoi(argv[i + 1])),
                                                            wl_fixed_from_int(atoi(argv[i + 2])));
            wl_display_roundtrip(display);
            pause_ms(30);
            i += 2;
            done = 1;
        } else if (strcmp(step, "click") == 0 && i + 1 < argc) {
            ++i;
            done = send_button(display, argv[i], WL_POINTER_BUTTON_STATE_PRESSED) &&
                   send_button(display, argv[i], WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(step, "press") == 0 && i + 1 < argc) {
            done = send_button(display, argv[++i], WL_POINTER_BUTTON_STATE_PRESSED);
        } else if (strcmp(step, "release") == 0 && i + 1 < argc) {
            done = send_button(display, argv[++i], WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(step, "key") == 0 && i + 1 < argc) {
            done = press_keys(display, argv[++i]);
        } else if (strcmp(step, "type") == 0 && i + 1 < argc) {
            done = type_text(display, argv[++i]);
        } else if (strcmp(step, "wait") == 0 && i + 1 < argc) {
            pause_ms(atol(argv[++i]));
            done = 1;
        }
        if (!done) {
            fprintf(stderr, "fake_input: cannot take the step \"%s\"\n", step);
            return 2;
        }
    }
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
