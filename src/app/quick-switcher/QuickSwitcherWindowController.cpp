/*
 * Keeps at most one palette open through the file-level openPalette pointer: show() either creates
 * a controller or brings the existing one forward, and close() clears the pointer and schedules
 * the controller's deletion, whose destructor deletes the window. The controller owns the state
 * that the view renders and routes the view's picked and cancelled signals to pick and close.
 * While the palette is open it filters the application's key presses for its own window. Hiding on
 * loss of application focus keeps the controller alive, so the next show() only brings it forward.
 */
#include "QuickSwitcherWindowController.h"

#include "DesktopSession.h"
#include "NotesStore.h"
#include "QuickSwitcherView.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Set in show() and cleared in close(); non-null while a controller exists, whether its window is
// visible or hidden.
QuickSwitcherWindowController *openPalette = nullptr;

// The palette's window: closing it through the window manager closes the palette.
class PaletteWindow : public QWidget {
public:
    explicit PaletteWindow(std::function<void()> closed)
        : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        , m_closed(std::move(closed))
    {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        // Only a close from the window system, such as its close button, is spontaneous; it runs
        // the controller's close, which hides the window and deletes the controller.
        if (event->spontaneous())
            m_closed();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

void QuickSwitcherWindowController::show(NotesStore &store, NoteSearchIndex &index,
                                         std::function<void()> picked)
{
    if (openPalette) {
        // The open palette keeps the callback it was created with; the `picked` passed to this
        // call is not used.
        openPalette->bringForward();
        return;
    }
    openPalette = new QuickSwitcherWindowController(store, index, std::move(picked));
    openPalette->showWindow();
}

QuickSwitcherWindowController *QuickSwitcherWindowController::shared()
{
    return openPalette;
}

QuickSwitcherWindowController::QuickSwitcherWindowController(NotesStore &store,
                                                             NoteSearchIndex &index,
                                                             std::function<void()> picked)
    : m_store(store)
    , m_picked(std::move(picked))
    , m_state(store, index)
    , m_window(new PaletteWindow([this] { close(); }))
    , m_view(new QuickSwitcherView(m_state, m_window))
{
    m_window->setObjectName(QStringLiteral("quickSwitcher"));
    m_window->setWindowTitle(tr("Quick Switcher"));
    // The colours of the moment it opens: a later change of the theme waits for the next palette.
    m_window->setPalette(QApplication::palette());
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The window takes exactly the view's size, which has a fixed width and a fixed list height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_view, &QuickSwitcherView::picked, this, &QuickSwitcherWindowController::pick);
    connect(m_view, &QuickSwitcherView::cancelled, this, &QuickSwitcherWindowController::close);
    // Another program took the focus: the palette steps aside and comes back with the next show().
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive && m_window->isVisible())
                    m_window->hide();
            });
}

QuickSwitcherWindowController::~QuickSwitcherWindowController()
{
    // Harmless when close already removed the filter: the flag makes the second removal do
    // nothing.
    removeKeyMonitor();
    delete m_window;
}

void QuickSwitcherWindowController::showWindow()
{
    // Each new palette starts with an empty query and the first row highlighted.
    m_state.setQuery(QString());
    m_state.setSelectedIndex(0);
    // Read before the palette activates, otherwise the palette itself would be the active window.
    m_previousWindow = QApplication::activeWindow();
    m_window->adjustSize();
    // An invalid area leaves the window where the window system puts it.
    if (const QRect area = DesktopSession::workAreaAtPointer(); area.isValid()) {
        QRect frame(QPoint(), m_window->size());
        frame.moveCenter(area.center());
        m_window->move(frame.topLeft());
    }
    bringForward();
    installKeyMonitor();
}

void QuickSwitcherWindowController::bringForward()
{
    if (!m_window->isVisible()) {
        // Applied only when the window goes from hidden to shown, as on the first show and after
        // hiding when the application lost focus.
        X11Desktop::skipTaskbar(m_window);
        m_window->show();
    }
    m_window->raise();
    m_window->activateWindow();
    m_view->searchField()->setFocus(Qt::ActiveWindowFocusReason);
}

void QuickSwitcherWindowController::pick(const QUuid &id)
{
    // An id with no note in the store, such as a note deleted meanwhile, is not selected and the
    // callback does not run; the palette closes either way.
    const bool selected = m_store.note(id).has_value();
    if (selected)
        m_store.setSelectedID(id);
    // Closing first hides the palette and reactivates the earlier window before the opener shows
    // the note; deleteLater keeps this object alive until control returns.
    close();
    if (selected && m_picked)
        m_picked();
}

void QuickSwitcherWindowController::close()
{
    m_window->hide();
    removeKeyMonitor();
    // The identity check leaves the pointer alone if it names another controller.
    if (openPalette == this)
        openPalette = nullptr;
    if (m_previousWindow && m_previousWindow->isVisible() && !m_previousWindow->isMinimized())
        m_previousWindow->activateWindow();
    // deleteLater rather than delete: close runs from this controller's own slots and event
    // filter, which are still on the stack.
    deleteLater();
}

void QuickSwitcherWindowController::installKeyMonitor()
{
    // std::exchange returns the old flag, so a repeated install adds no second filter.
    if (!std::exchange(m_monitoring, true))
        qApp->installEventFilter(this);
}

void QuickSwitcherWindowController::removeKeyMonitor()
{
    if (std::exchange(m_monitoring, false))
        qApp->removeEventFilter(this);
}

bool QuickSwitcherWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Keys typed in other windows of the application are theirs.
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Only key presses sent to a widget inside the palette's window are handled here.
    if (!widget || widget->window() != m_window)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Escape)
        return false;
    if (key == Qt::Key_Escape)
        close();
    else
        m_state.move(key == Qt::Key_Up ? -1 : +1);
    // Consuming the key keeps the search field from also handling Up, Down or Escape.
    return true;
}
