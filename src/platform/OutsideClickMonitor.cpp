#include "OutsideClickMonitor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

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

} // namespace

OutsideClickMonitor::OutsideClickMonitor(QObject *parent)
    : QObject(parent)
{
    if (xcb_connection_t *connection = x11Connection()) {
        const xcb_query_extension_reply_t *extension =
            xcb_get_extension_data(connection, &xcb_input_id);
        if (extension && extension->present)
            m_xinputOpcode = extension->major_opcode;
    }
    m_watchesDeactivation = watchesDeactivation(m_xinputOpcode >= 0, qgetenv("XDG_SESSION_TYPE"),
                                                qgetenv("WAYLAND_DISPLAY"));
}

bool OutsideClickMonitor::watchesDeactivation(bool rawPresses, const QByteArray &sessionType,
                                              const QByteArray &waylandDisplay)
{
    return !rawPresses || sessionType == "wayland" || !waylandDisplay.isEmpty();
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
    if (m_xinputOpcode >= 0) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        selectRawPresses(false);
    }
    if (m_watchesDeactivation)
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, nullptr);
}

void OutsideClickMonitor::selectRawPresses(bool on)
{
    xcb_connection_t *connection = x11Connection();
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
    const auto *press = static_cast<const xcb_input_raw_button_press_event_t *>(message);
    if (press->detail >= 4 && press->detail <= 7) // the wheel
        return false;
    // Presses in our own windows, menus and tray icon are not outside, nor are presses on the
    // frames the window manager draws around our windows, which move, resize or minimise them.
    if (QGuiApplication::topLevelAt(QCursor::pos()) || pointerOnOwnFrame(x11Connection()))
        return false;
    // Not from inside the native event handler: hiding a window there would reenter Qt.
    QTimer::singleShot(0, this, [this] {
        if (m_active)
            emit pressedOutside();
    });
    return false;
}
