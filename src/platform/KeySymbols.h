#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct xkb_keymap;

// Qt's keys in the desktop's terms: X keysyms for key grabs, and the trigger text the desktop
// portal's GlobalShortcuts interface takes ("CTRL+ALT+n", modifiers and an XKB key name).
namespace KeySymbols {

// The X keysym of `key` (its unshifted form for letters: Qt::Key_N gives XK_n), or nothing for a
// key that cannot be bound alone (a modifier, an unknown key).
std::optional<std::uint32_t> keysym(Qt::Key key);

// A key of the keyboard that gives a keysym: its keycode, the layout group (0 the first) in which
// it does, and whether it does so only with Shift.
struct KeyPlace {
    std::uint32_t keycode;
    std::uint32_t group;
    bool shift;
    bool operator==(const KeyPlace &) const = default;
};

// Every key of `keymap` that gives `keysym` in any of its groups, alone or with Shift (levels that
// need AltGr or another modifier do not count), in keycode order and then group order.
QList<KeyPlace> places(xkb_keymap *keymap, std::uint32_t keysym);

// The keys as the portal's preferred trigger, or empty when the key has no keysym.
QString portalTrigger(QKeyCombination keys);

// The one key combination Qt's portable text gives ("Ctrl+Alt+N"), or nothing for empty text,
// text of several combinations, or a combination without a key.
std::optional<QKeyCombination> fromPortableText(const QString &text);

} // namespace KeySymbols
