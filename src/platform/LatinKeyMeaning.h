#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeyCombination>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

// What a key pressed with Ctrl or Alt means for commands while the keyboard's active group is not
// a Latin one (Hebrew, Arabic, Russian): the key that the same physical key gives in the first
// Latin group of the keyboard map, as browsers and office programs on these desktops read their
// command keys. Qt reads such a key in the active group wherever that group gives a Latin-1
// symbol, so that Ctrl with the Q key of a Hebrew keyboard arrives as Ctrl+/; and where it looks
// in another group, it drops a symbol that an earlier group gives on another key, so that Ctrl
// with the comma key arrives as Ctrl+ת (the Hebrew group has its comma on the apostrophe key).
//
// A group is Latin when its keys give every letter from a to z without Shift. The map is the X
// keyboard's, read when it is first needed and again after the server tells of a new map or a new
// keyboard (both XKB events, which the application's own connection receives).
class LatinKeyMeaning : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Follows the keyboard of the application's X connection; without one, no key has a meaning
    // here.
    explicit LatinKeyMeaning(QObject *parent = nullptr);
    // The map that XKB compiles from these layouts ("il,us") with the evdev keycodes an X server
    // uses, instead of the display's: the same answers without a display.
    LatinKeyMeaning(const QString &layouts, QObject *parent);
    ~LatinKeyMeaning() override;

    // The key of `event` as the first Latin group gives it, with the event's modifiers and the
    // level they choose there (Shift gives the capital, "<" for ","). Nothing when the event has
    // neither Ctrl nor Alt or no X keycode (nativeScanCode), when its group (bits 13 and 14 of
    // nativeModifiers, the X state) is Latin or the map has no Latin group, or when that group
    // gives no Latin-1 character on the key: Tab, the arrows and the other keys that no group
    // changes.
    std::optional<QKeyCombination> of(const QKeyEvent &event);

private:
    struct Unref {
        void operator()(xkb_context *context) const;
        void operator()(xkb_keymap *keymap) const;
        void operator()(xkb_state *state) const;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // The map, read from the X server unless it still holds; nullptr when it cannot be read.
    xkb_keymap *keymap();
    void takeKeymap(xkb_keymap *keymap);

    std::unique_ptr<xkb_context, Unref> m_context;
    std::unique_ptr<xkb_keymap, Unref> m_keymap;
    // Looks keys up in the Latin group.
    std::unique_ptr<xkb_state, Unref> m_state;
    // For each group of the map, whether it is Latin.
    std::vector<bool> m_latinGroups;
    std::optional<std::uint32_t> m_firstLatinGroup;
    // Whether the map is the X keyboard's, read again after it changes.
    bool m_followsDisplay;
    // The first event code of the XKB extension; -1 while the map does not come from X.
    int m_xkbEventBase = -1;
};
