/*
 * Talks to the window manager directly over Qt's X connection. Taskbar states go by a client
 * message to the root window while the window is mapped, and by rewriting the window's own
 * _NET_WM_STATE while it is not. The move check reads the name on the window that the root's
 * _NET_SUPPORTING_WM_CHECK points to. The work area comes from the root's _NET_WORKAREA. Each step
 * does nothing, or gives Qt's answer, when a reply is missing.
 */
#include "X11Desktop.h"

#include "X11Connection.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using X11Connection::atom;

// Adds the states that keep a window out of the taskbar and the pager, or removes them. A window
// on screen asks the window manager; a hidden one carries the states for its next mapping.
void setTaskbarStates(QWidget *window, bool skip)
{
    xcb_connection_t *connection = X11Connection::get();
    if (!connection)
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    // Each atom() waits for a server reply, so there are three round trips before anything is
    // sent.
    const xcb_atom_t property = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipStates[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // While the window is mapped, the window manager owns _NET_WM_STATE and changes it on request.
    if (window->isVisible()) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = property;
        // Remove 0 or add 1, the two states, and 1 for a request from an application.
        message.data.data32[0] = skip ? 1 : 0;
        message.data.data32[1] = skipStates[0];
        message.data.data32[2] = skipStates[1];
        message.data.data32[3] = 1;
        // The window manager receives the message through its substructure-redirect selection on
        // the root window.
        xcb_send_event(connection, 0, X11Connection::rootWindow(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
        return;
    }
    // The states already on the window stay, each once: Qt keeps what it finds there when it maps
    // the window.
    std::vector<xcb_atom_t> states;
    // Reads up to 64 atoms, since the length is counted in 32-bit units.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, property, XCB_ATOM_ATOM, 0, 64);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto *current = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            // The value length is in bytes, so 8 bytes hold 2 atoms.
            states.assign(current, current + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
    }
    for (const xcb_atom_t state : skipStates) {
        const auto found = std::find(states.begin(), states.end(), state);
        // Skipping adds a state only when it is missing; unskipping removes the first occurrence
        // found.
        if (skip && found == states.end())
            states.push_back(state);
        else if (!skip && found != states.end())
            states.erase(found);
    }
    // With nothing left, an empty property is written.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_flush(connection);
}

} // namespace

namespace X11Desktop {

void skipTaskbar(QWidget *window)
{
    setTaskbarStates(window, true);
}

void showInTaskbar(QWidget *window)
{
    setTaskbarStates(window, false);
}

bool windowManagerIgnoresMoves()
{
    xcb_connection_t *connection = X11Connection::get();
    if (!connection)
        return false;
    const auto windowProperty = [connection](xcb_window_t window, xcb_atom_t property,
                                             xcb_atom_t type) {
        // The property's raw bytes; empty without a reply or when its type differs.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    };
    const QByteArray check =
        windowProperty(X11Connection::rootWindow(connection),
                       atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // Anything but exactly one window id leaves no manager to ask, so moves are taken to work.
    if (check.size() != sizeof(xcb_window_t))
        return false;
    xcb_window_t manager;
    std::memcpy(&manager, check.constData(), sizeof manager);
    // An exact byte comparison of the manager's name.
    return windowProperty(manager, atom(connection, "_NET_WM_NAME"),
                          atom(connection, "UTF8_STRING")) == "Weston WM";
}

QRect availableGeometry(const QScreen *screen)
{
    xcb_connection_t *connection = X11Connection::get();
    // With one screen, or off X11, Qt's available geometry is used as it is.
    if (!connection || QGuiApplication::screens().size() < 2)
        return screen->availableGeometry();
    // Asks for the first four values: the first desktop's work area as x, y, width and height.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, X11Connection::rootWindow(connection),
                         atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    QRect workArea;
    // Fewer than 16 bytes means the four values did not all arrive; the null rectangle then leads
    // to Qt's answer.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 16) {
        const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The work area is in device pixels; the screen's geometry in device-independent ones.
        const qreal ratio = screen->devicePixelRatio();
        // With ratio 2, a work area of (0, 30, 3840, 2130) becomes (0, 15, 1920, 1065).
        workArea = QRect(int(values[0] / ratio), int(values[1] / ratio), int(values[2] / ratio),
                         int(values[3] / ratio));
    }
    free(reply);
    // The work area spans all monitors; cutting it to this screen's rectangle keeps only this
    // screen's part.
    const QRect available = workArea.intersected(screen->geometry());
    return available.isEmpty() ? screen->availableGeometry() : available;
}

} // namespace X11Desktop
