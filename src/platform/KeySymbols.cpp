/*
 * Translates Qt keys into the desktop's terms: X keysyms for grabs, where an XKB keymap produces a
 * keysym, and the portal's trigger text. Letters, digits and function keys are computed by
 * arithmetic, and every other key comes from namedKeys, which both keysym() and portalTrigger()
 * consult, so both accept the same keys. fromPortableText() turns stored settings text into the
 * combination that portalTrigger() formats.
 */
#include "KeySymbols.h"

#include <QKeySequence>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <iterator>

namespace KeySymbols {

namespace {

// One row per key: its Qt key, its keysym, and its XKB name for trigger text.
struct NamedKey {
    Qt::Key key;
    std::uint32_t keysym;
    const char *name;
};

// Keys outside Latin-1 and the function keys; their keysyms as the X protocol's keysym table gives
// them, their names as XKB spells them.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Escape, 0xff1b, "Escape"},
    {Qt::Key_Tab, 0xff09, "Tab"},
    {Qt::Key_Backspace, 0xff08, "BackSpace"},
    {Qt::Key_Return, 0xff0d, "Return"},
    {Qt::Key_Enter, 0xff8d, "KP_Enter"},
    {Qt::Key_Insert, 0xff63, "Insert"},
    {Qt::Key_Delete, 0xffff, "Delete"},
    {Qt::Key_Pause, 0xff13, "Pause"},
    {Qt::Key_Print, 0xff61, "Print"},
    {Qt::Key_Home, 0xff50, "Home"},
    {Qt::Key_End, 0xff57, "End"},
    {Qt::Key_Left, 0xff51, "Left"},
    {Qt::Key_Up, 0xff52, "Up"},
    {Qt::Key_Right, 0xff53, "Right"},
    {Qt::Key_Down, 0xff54, "Down"},
    {Qt::Key_PageUp, 0xff55, "Prior"},
    {Qt::Key_PageDown, 0xff56, "Next"},
    {Qt::Key_Menu, 0xff67, "Menu"},
    {Qt::Key_Space, 0x20, "space"},
    {Qt::Key_Comma, 0x2c, "comma"},
    {Qt::Key_Period, 0x2e, "period"},
    {Qt::Key_Slash, 0x2f, "slash"},
    {Qt::Key_Semicolon, 0x3b, "semicolon"},
    {Qt::Key_Apostrophe, 0x27, "apostrophe"},
    {Qt::Key_BracketLeft, 0x5b, "bracketleft"},
    {Qt::Key_BracketRight, 0x5d, "bracketright"},
    {Qt::Key_Backslash, 0x5c, "backslash"},
    {Qt::Key_Minus, 0x2d, "minus"},
    {Qt::Key_Equal, 0x3d, "equal"},
    {Qt::Key_QuoteLeft, 0x60, "grave"},
};

// Linear scan of namedKeys; a Qt key outside the table gives null, which both callers treat as a
// key that cannot be bound.
const NamedKey *named(Qt::Key key)
{
    for (const NamedKey &entry : namedKeys) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

bool isLetterOrDigit(Qt::Key key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

bool isFunctionKey(Qt::Key key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

} // namespace

std::optional<std::uint32_t> keysym(Qt::Key key)
{
    if (isLetterOrDigit(key))
        return std::uint32_t(QChar::toLower(char32_t(key)));
    if (isFunctionKey(key))
        return std::uint32_t(0xffbe + (key - Qt::Key_F1));
    if (const NamedKey *entry = named(key))
        return entry->keysym;
    return std::nullopt;
}

QList<KeyPlace> places(xkb_keymap *keymap, std::uint32_t keysym)
{
    QList<KeyPlace> found;
    // Shift's bit in this keymap's modifier mask; a keymap without Shift gives 0, so only levels
    // reached with no modifier count.
    const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
    const xkb_mod_mask_t shift =
        shiftIndex == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t(1) << shiftIndex;
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap); keycode <= last; ++keycode) {
        const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, keycode);
        for (xkb_layout_index_t group = 0; group < groups; ++group) {
            const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, group);
            for (xkb_level_index_t level = 0; level < levels; ++level) {
                const xkb_keysym_t *syms = nullptr;
                const int count =
                    xkb_keymap_key_get_syms_by_level(keymap, keycode, group, level, &syms);
                // Levels that do not produce the keysym are skipped.
                if (std::find(syms, syms + count, keysym) == syms + count)
                    continue;
                // The modifiers that choose this level; the first level that Shift alone or no
                // modifier reaches is how a user types the symbol on this key.
                xkb_mod_mask_t masks[8];
                // At most eight modifier masks per level are read.
                const size_t maskCount = xkb_keymap_key_get_mods_for_level(
                    keymap, keycode, group, level, masks, std::size(masks));
                const xkb_mod_mask_t *plainOrShift =
                    std::find_if(masks, masks + maskCount, [shift](xkb_mod_mask_t mask) {
                        return mask == 0 || mask == shift;
                    });
                if (plainOrShift == masks + maskCount)
                    continue;
                // Only the first qualifying level of each group is recorded, so one group of one
                // key yields at most one place.
                found.append({keycode, group, *plainOrShift == shift && shift != 0});
                break;
            }
        }
    }
    return found;
}

QString portalTrigger(QKeyCombination keys)
{
    const Qt::Key key = keys.key();
    QString name;
    // Letters are lowercase and function keys are numbered from 1, so Qt::Key_F12 gives "F12".
    if (isLetterOrDigit(key))
        name = QString(QChar(char16_t(key))).toLower();
    else if (isFunctionKey(key))
        name = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    else if (const NamedKey *entry = named(key))
        name = QString::fromLatin1(entry->name);
    else
        return {};
    QString trigger;
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    // Modifiers are written in a fixed order whatever order they were pressed in, so Ctrl+Alt+N
    // gives "CTRL+ALT+n"; modifiers outside these four are dropped.
    const std::pair<Qt::KeyboardModifier, const char *> parts[] = {
        {Qt::ControlModifier, "CTRL+"},
        {Qt::AltModifier, "ALT+"},
        {Qt::ShiftModifier, "SHIFT+"},
        {Qt::MetaModifier, "LOGO+"},
    };
    for (const auto &[modifier, part] : parts) {
        if (modifiers & modifier)
            trigger += QLatin1String(part);
    }
    return trigger + name;
}

std::optional<QKeyCombination> fromPortableText(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // Empty text parses to no combination and "Ctrl+A, B" to two, so both are refused, as is a
    // combination with only modifiers.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return sequence[0];
}

} // namespace KeySymbols
