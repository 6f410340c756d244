#include "OutsideClickMonitor.h"

#include "DesktopSession.h"
#include "X11Connection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using X11Connection::atom;
using X11Connection::rootWindow;

// The window that stands for `window` among the root window's children: the window manager's frame
// around it, or the window itself when nothing frames it.
xcb_window_t topLevelAncestor(xcb_connection_t *connection, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const bool atTop = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (atTop)
            return window;
        window = parent;
    }
}

// Whether the pointer is over the window manager's frame (title bar, border, buttons) of one of
// our shown windows, where no window of ours is under it. Other programs' windows stacked above
// ours count as theirs.
bool pointerOnOwnFrame(xcb_connection_t *connection)
{
    xcb_query_pointer_reply_t *pointer = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, rootWindow(connection)), nullptr);
    if (!pointer)
        return false;
    const xcb_window_t underPointer = pointer->child;
    std::free(pointer);
    if (underPointer == XCB_WINDOW_NONE)
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [&](const QWindow *window) {
        return window->isVisible() && window->handle() &&
               topLevelAncestor(connection, xcb_window_t(window->winId())) == underPointer;
    });
}

// The atoms of a window's property of type ATOM; none when it has no such property.
std::vector<xcb_atom_t> atomsOf(xcb_connection_t *connection, xcb_window_t window,
                                xcb_atom_t property)
{
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 32),
        nullptr);
    if (reply && reply->format == 32) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return atoms;
}

// The client window inside a top-level window, which may be a window manager's frame: the first
// window that carries WM_STATE, searched a few levels deep, or the top-level window itself.
xcb_window_t clientWindow(xcb_connection_t *connection, xcb_window_t topLevel)
{
    const xcb_atom_t wmState = atom(connection, "WM_STATE");
    std::vector<xcb_window_t> level{topLevel};
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_window_t> next;
        for (const xcb_window_t window : level) {
            xcb_get_property_reply_t *state = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 0),
                nullptr);
            const bool isClient = state && state->type == wmState;
            std::free(state);
            if (isClient)
                return window;
            xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
            if (!tree)
                continue;
            const xcb_window_t *children = xcb_query_tree_children(tree);
            next.insert(next.end(), children, children + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        level = std::move(next);
    }
    return topLevel;
}

// Whether the pointer is over a panel (a dock window), where the tray and its icons live.
bool pointerOnPanel(xcb_connection_t *connection)
{
    xcb_query_pointer_reply_t *pointer = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, rootWindow(connection)), nullptr);
    const xcb_window_t underPointer = pointer ? pointer->child : xcb_window_t(XCB_WINDOW_NONE);
    std::free(pointer);
    if (underPointer == XCB_WINDOW_NONE)
        return false;
    const std::vector<xcb_atom_t> types =
        atomsOf(connection, clientWindow(connection, underPointer),
                atom(connection, "_NET_WM_WINDOW_TYPE"));
    return std::find(types.cbegin(), types.cend(), atom(connection, "_NET_WM_WINDOW_TYPE_DOCK")) !=
           types.cend();
}

} // namespace

OutsideClickMonitor::OutsideClickMonitor(QObject *parent)
    : QObject(parent)
{
    m_panelPress.setSingleShot(true);
    m_panelPress.setInterval(panelPressGraceMs);
    connect(&m_panelPress, &QTimer::timeout, this, &OutsideClickMonitor::pressedOutside);
    if (xcb_connection_t *connection = X11Connection::get()) {
        const xcb_query_extension_reply_t *extension =
            xcb_get_extension_data(connection, &xcb_input_id);
        if (extension && extension->present)
            m_xinputOpcode = extension->major_opcode;
    }
    m_watchesDeactivation =
        m_xinputOpcode < 0 || DesktopSession::kind() == DesktopSession::Kind::Wayland;
}

OutsideClickMonitor::~OutsideClickMonitor()
{
    stop();
}

void OutsideClickMonitor::start()
{
    if (m_active)
        return;
    m_active = true;
    if (m_xinputOpcode >= 0) {
        selectRawPresses(true);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    if (m_watchesDeactivation) {
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) {
                    if (s != Qt::ApplicationActive)
                        emit pressedOutside();
                });
    }
}

void OutsideClickMonitor::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_panelPress.stop();
    if (m_xinputOpcode >= 0) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        selectRawPresses(false);
    }
    if (m_watchesDeactivation)
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
}

void OutsideClickMonitor::selectRawPresses(bool on)
{
    xcb_connection_t *connection = X11Connection::get();
    struct {
        xcb_input_event_mask_t header;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           on ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS) : 0u};
    xcb_input_xi_select_events(connection, rootWindow(connection), 1, &mask.header);
    xcb_flush(connection);
}

bool OutsideClickMonitor::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC)
        return false;
    const auto *generic = static_cast<const xcb_ge_generic_event_t *>(message);
    if (generic->extension != m_xinputOpcode || generic->event_type != XCB_INPUT_RAW_BUTTON_PRESS)
        return false;
    // Only the left and the right button count: the middle one pastes in another program, and
    // the others scroll or go back and forth.
    const auto *press = static_cast<const xcb_input_raw_button_press_event_t *>(message);
    if (press->detail != XCB_BUTTON_INDEX_1 && press->detail != XCB_BUTTON_INDEX_3)
        return false;
    // Presses in our own windows, menus and tray icon are not outside, nor are presses on the
    // frames the window manager draws around our windows, which move, resize or minimise them.
    xcb_connection_t *connection = X11Connection::get();
    if (QGuiApplication::topLevelAt(QCursor::pos()) || pointerOnOwnFrame(connection))
        return false;
    if (pointerOnPanel(connection)) {
        m_panelPress.start();
        return false;
    }
    // Not from inside the native event handler: hiding a window there would reenter Qt.
    QTimer::singleShot(0, this, [this] {
        if (m_active)
            emit pressedOutside();
    });
    return false;
}

void OutsideClickMonitor::forgetPanelPress()
{
    m_panelPress.stop();
}
