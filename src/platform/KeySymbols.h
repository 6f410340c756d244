#pragma once

#include <QKeyCombination>
#include <QString>

#include <cstdint>
#include <optional>

// Qt's keys in the desktop's terms: X keysyms for key grabs, and the trigger text the desktop
// portal's GlobalShortcuts interface takes ("CTRL+ALT+n", modifiers and an XKB key name).
namespace KeySymbols {

// The X keysym of `key` (its unshifted form for letters: Qt::Key_N gives XK_n), or nothing for a
// key that cannot be bound alone (a modifier, an unknown key).
std::optional<std::uint32_t> keysym(Qt::Key key);

// The keys as the portal's preferred trigger, or empty when the key has no keysym.
QString portalTrigger(QKeyCombination keys);

// The one key combination Qt's portable text gives ("Ctrl+Alt+N"), or nothing for empty text,
// text of several combinations, or a combination without a key.
std::optional<QKeyCombination> fromPortableText(const QString &text);

} // namespace KeySymbols
