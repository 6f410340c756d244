/*
 * Keeps at most one settings window, held through a file-level pointer. show() creates a
 * controller, centres its window on the screen under the pointer and brings it forward; later
 * calls only bring the existing one forward. Closing the window calls windowWillClose, which
 * clears the pointer, gives activation back to the window that was active at opening and schedules
 * the controller's deletion. The controller's destructor then deletes the window.
 */
#include "SettingsWindowController.h"

#include "ApplicationVersion.h"
#include "SettingsView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Null whenever no settings window is open.
SettingsWindowController *openWindow = nullptr;
constexpr QSize contentSize(380, 460);

// The settings window: closing it releases it.
class SettingsWindow : public QWidget {
public:
    explicit SettingsWindow(std::function<void()> closed)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint)
        , m_closed(std::move(closed))
    {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        // Runs on every close, since each close is accepted.
        m_closed();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

void SettingsWindowController::show(Settings &settings, Updater *updater)
{
    if (!openWindow) {
        openWindow = new SettingsWindowController(settings, updater);
        QWidget *window = openWindow->m_window;
        // Without a screen under the pointer, the window keeps the position the system gives it;
        // otherwise a 380×460 window on a screen whose available centre is (960, 540) gets its
        // top-left corner at (771, 311).
        if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
            QRect frame(QPoint(), window->size());
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    openWindow->bringForward();
}

SettingsWindowController *SettingsWindowController::shared()
{
    return openWindow;
}

// The window has no parent and the view is its child. The active window is taken before the new
// one shows; QPointer turns it null if that window is deleted meanwhile.
SettingsWindowController::SettingsWindowController(Settings &settings, Updater *updater)
    : m_window(new SettingsWindow([this] { windowWillClose(); }))
    , m_view(new SettingsView(settings, updater, ApplicationVersion::shortText(), m_window))
    , m_previousWindow(QApplication::activeWindow())
{
    m_window->setObjectName(QStringLiteral("settingsWindow"));
    m_window->setWindowTitle(QStringLiteral("Velmora Settings"));
    m_window->setFixedSize(contentSize);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

SettingsWindowController::~SettingsWindowController()
{
    delete m_window;
}

void SettingsWindowController::bringForward()
{
    // Only the minimised bit is cleared, so a maximised state survives.
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void SettingsWindowController::windowWillClose()
{
    if (openWindow == this)
        openWindow = nullptr;
    if (m_previousWindow && m_previousWindow->isVisible() && !m_previousWindow->isMinimized())
        m_previousWindow->activateWindow();
    // Called from inside the window's closeEvent; deleteLater avoids deleting the window during
    // its own event handler.
    deleteLater();
}
