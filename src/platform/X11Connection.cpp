/*
 * Helpers over Qt's xcb connection: the connection itself, the first screen's root window, and a
 * blocking atom lookup.
 */
#include "X11Connection.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace X11Connection {

xcb_connection_t *get()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // With only-if-exists 0 the server creates a missing atom; the call waits for the reply.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

} // namespace X11Connection
