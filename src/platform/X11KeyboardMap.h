#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

struct xkb_context;
struct xkb_keymap;

// The keyboard map of the X server's core keyboard, with all its groups and levels, as the
// application's own X connection reads it: one reading shared by everything in the application that
// needs the map (global key grabs, the Latin meaning of command keys), and one watch of its
// changes.
class X11KeyboardMap : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // The map of Qt's X connection, made on the first call and kept until the application ends;
    // nullptr when the application does not run on X11.
    static X11KeyboardMap *get();

    // The map as the server has it, read at the first call after a change; nullptr when the server
    // has no XKB extension or does not give it. Owned here and good until changed(): a user that
    // keeps it longer takes a reference (xkb_keymap_ref).
    xkb_keymap *keymap();

signals:
    // The server told of a new map or a new keyboard (by XKB's events, or by the core
    // MappingNotify). One change comes as several events, and this is emitted for each of them:
    // a user with much to do after it waits for the events to end. The next keymap() reads the
    // new map.
    void changed();

private:
    struct Unref {
        void operator()(xkb_context *context) const;
        void operator()(xkb_keymap *keymap) const;
    };

    explicit X11KeyboardMap(xcb_connection_t *connection);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    xcb_connection_t *m_connection;
    // Without the XKB extension: no map.
    std::unique_ptr<xkb_context, Unref> m_context;
    std::unique_ptr<xkb_keymap, Unref> m_keymap;
    // The first event code of the XKB extension; 0 without it.
    std::uint8_t m_xkbEvent = 0;
};
