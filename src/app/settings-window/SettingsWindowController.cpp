/*
 * Keeps at most one settings window, through the file-level openWindow pointer. show() creates a
 * controller and fits it centred at the pointer, while later calls only bring the window forward.
 * An event filter on the window and on the view's content refits it on content layout requests and
 * when the window manager's frame margins appear or change. fittedFrame computes the geometry, and
 * fit() supplies the area, the margins and the current position. Closing the window clears
 * openWindow, returns activation to the previously active window and deletes the controller later,
 * whose destructor deletes the window.
 */
#include "SettingsWindowController.h"

#include "ApplicationVersion.h"
#include "DesktopSession.h"
#include "SettingsView.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Set by show() and cleared only by the open controller's windowWillClose.
SettingsWindowController *openWindow = nullptr;

// The settings window: closing it releases it.
class SettingsWindow : public QWidget {
public:
    // A top-level window with no parent that asks the window manager for just a title and a close
    // button.
    explicit SettingsWindow(std::function<void()> closed)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint)
        , m_closed(std::move(closed))
    {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The window is let close, and the callback defers deleting the controller because this
        // runs inside the window's own event.
        event->accept();
        m_closed();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

void SettingsWindowController::show(Settings &settings, Updater *updater,
                                    GlobalShortcuts *shortcuts, DesktopFacts *facts)
{
    if (!openWindow) {
        // Fitted before it is first shown, so the margins are frameMargins()' guess, corrected in
        // eventFilter once the window is mapped.
        openWindow = new SettingsWindowController(settings, updater, shortcuts, facts);
        openWindow->fit(true);
    }
    openWindow->bringForward();
}

SettingsWindowController *SettingsWindowController::shared()
{
    return openWindow;
}

QRect SettingsWindowController::fittedFrame(int contentHeight, const QMargins &frame,
                                            const QRect &available,
                                            std::optional<QPoint> frameTopLeft)
{
    // For example, an area 1080 tall with frame margins of 30 on top and 5 below leaves room of
    // 1045. A content height of 2000 becomes 1045, so the frame ends up 1080 tall.
    const int room = available.height() - frame.top() - frame.bottom();
    QRect outer(QPoint(), QSize(width, std::min(contentHeight, room)).grownBy(frame));
    if (frameTopLeft)
        outer.moveTopLeft(*frameTopLeft);
    else
        outer.moveCenter(available.center());
    // Off the area's right and bottom edges first, then its left and top ones: a frame wider than
    // the area keeps its title and its left edge in view.
    outer.moveRight(std::min(outer.right(), available.right()));
    // For example, with an area whose right edge is 999, a frame from 900 to 1099 moves left by
    // 100.
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer;
}

SettingsWindowController::SettingsWindowController(Settings &settings, Updater *updater,
                                                   GlobalShortcuts *shortcuts, DesktopFacts *facts)
    : m_window(new SettingsWindow([this] { windowWillClose(); }))
    , m_view(new SettingsView(settings, updater, ApplicationVersion::shortText(), shortcuts, facts,
                              m_window))
    , m_previousWindow(QApplication::activeWindow())
{
    m_window->setObjectName(QStringLiteral("settingsWindow"));
    m_window->setWindowTitle(tr("Velmora Settings"));
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, m_window);
        connect(shortcut, &QShortcut::activated, m_window, &QWidget::close);
    }
    // The window is watched for frame changes and the content for layout requests.
    m_window->installEventFilter(this);
    m_view->widget()->installEventFilter(this);
}

SettingsWindowController::~SettingsWindowController()
{
    // Both filters are removed before the window and its content are torn down, so their events no
    // longer reach this controller.
    m_window->removeEventFilter(this);
    m_view->widget()->removeEventFilter(this);
    delete m_window;
}

bool SettingsWindowController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The content asks for another size when its fonts or style change.
    if (watched != m_window) {
        if (type == QEvent::LayoutRequest)
            fit(false);
        return false;
    }
    // The window manager's frame is known once the window is mapped: the window is fitted again
    // with it, so that its title bar stays on the screen.
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::WindowActivate) {
        const QWindow *handle = m_window->windowHandle();
        // Refits only when known margins differ from the last fit. The Move that fit() causes then
        // finds equal margins and stops there.
        if (handle && !handle->frameMargins().isNull() && handle->frameMargins() != m_fittedMargins)
            fit(false);
    }
    return false;
}

void SettingsWindowController::fit(bool centred)
{
    // A first fit uses the work area under the pointer, and a refit uses the available area of the
    // window's current screen.
    const QRect area = centred ? DesktopSession::workAreaAtPointer()
                               : X11Desktop::availableGeometry(m_window->screen());
    // Without a valid area, the window keeps its size and place.
    if (!area.isValid())
        return;
    // Recorded before fitting, so eventFilter can tell when the real frame differs.
    m_fittedMargins = frameMargins();
    const QRect frame =
        fittedFrame(m_view->sizeHint().height(), m_fittedMargins, area,
                    centred ? std::nullopt : std::optional(m_window->frameGeometry().topLeft()));
    // A fixed size stops the user from resizing the window: 380 wide without the frame.
    m_window->setFixedSize(frame.size().shrunkBy(m_fittedMargins));
    m_window->move(frame.topLeft());
}

QMargins SettingsWindowController::frameMargins() const
{
    // Null margins mean the window manager has reported no frame yet.
    if (const QWindow *handle = m_window->windowHandle();
        handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    // Not mapped yet: the frame the window manager gave another window of ours is the best guess.
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (!other->frameMargins().isNull())
            return other->frameMargins();
    }
    // Without any known frame, zero margins are used.
    return {};
}

void SettingsWindowController::bringForward()
{
    // Clears only the minimized flag and keeps any other state.
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void SettingsWindowController::windowWillClose()
{
    // Cleared only when this controller is the open one.
    if (openWindow == this)
        openWindow = nullptr;
    // Only a previous window that still exists, is visible and is not minimized gets activation
    // back.
    if (m_previousWindow && m_previousWindow->isVisible() && !m_previousWindow->isMinimized())
        m_previousWindow->activateWindow();
    // Deleted later because this runs from the window's closeEvent.
    deleteLater();
}
