#include "NoteWindowController.h"

#include "CommandTable.h"
#include "NoteCard.h"
#include "NoteView.h"
#include "NotesStore.h"
#include "Settings.h"
#include "VelmoraRootView.h"
#include "WindowPlacement.h"
#include "X11Desktop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <climits>

namespace {
// A drag resizes the window many times a second; its size is stored once it rests.
constexpr int sizeWriteDelayMs = 300;
} // namespace

NoteWindowController::NoteWindowController(NotesStore &store, NotesAutosave &autosave,
                                           Settings &settings, Preferences preferences, bool inTray,
                                           const CommandTable &commands, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_preferences(std::move(preferences))
    , m_window(new NoteWindow(inTray))
{
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rootView = new VelmoraRootView(store, autosave, commands, m_window);
    commands.addKeysTo(m_window);
    layout->addWidget(m_rootView);
    m_window->setMinimumSize(WindowPlacement::minimumFrameSize);
    m_window->setWindowTitle(windowTitle(store));
    m_window->installEventFilter(this);
    setFrameSize(savedSize());

    // Only a title or the selection can change the window's title; typing in a body does not.
    connect(&store, &NotesStore::noteEdited, this, [this](const QUuid &, NoteField field) {
        if (field == NoteField::Title)
            updateTitle();
    });
    connect(&store, &NotesStore::noteDeleted, this, &NoteWindowController::updateTitle);
    connect(&store, &NotesStore::selectedIDChanged, this, &NoteWindowController::updateTitle);

    m_sizeWriteDelay.setSingleShot(true);
    m_sizeWriteDelay.setInterval(sizeWriteDelayMs);
    connect(&m_sizeWriteDelay, &QTimer::timeout, this, &NoteWindowController::writeSavedSize);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &NoteWindowController::writeSavedSize);
}

NoteWindowController::~NoteWindowController()
{
    writeSavedSize();
    delete m_window;
}

QSize NoteWindowController::savedSize() const
{
    if (m_sizeToWrite.isValid())
        return m_sizeToWrite;
    const QScreen *screen = m_window->screen();
    return WindowPlacement::restoredFrameSize(m_preferences.number(PreferenceKey::WindowWidth),
                                              m_preferences.number(PreferenceKey::WindowHeight),
                                              presetSize(m_settings.defaultWindowSize()).toSize(),
                                              screen ? screen->availableGeometry().size()
                                                     : QSize(INT_MAX, INT_MAX));
}

void NoteWindowController::setFrameSize(const QSize &frameSize)
{
    m_frameSize = frameSize;
    m_window->resize(frameSize.shrunkBy(m_margins));
}

void NoteWindowController::saveSize(const QSize &frameSize)
{
    m_sizeToWrite = frameSize;
    m_sizeWriteDelay.start();
}

void NoteWindowController::focusSelectedNote()
{
    if (NoteView *view = m_rootView->noteCard()->noteView())
        view->setFocus(Qt::OtherFocusReason);
}

void NoteWindowController::prepareToShow()
{
    // The native window is not made here: made before its first show, the window was placed as if
    // it had no frame (seen with openbox).
    m_window->ensurePolished();
    const QList<QWidget *> children = m_window->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->ensurePolished();
    if (QLayout *layout = m_window->layout())
        layout->activate();
    // The sizes the layout gave are otherwise delivered at the first show: the tabs are placed and
    // the note's text laid out now instead.
    for (QWidget *widget : children) {
        if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

void NoteWindowController::writeSavedSize()
{
    m_sizeWriteDelay.stop();
    if (!m_sizeToWrite.isValid())
        return;
    // Each write rewrites the whole preferences file, notes included: only changes are written.
    const auto write = [this](PreferenceKey key, int value) {
        if (m_preferences.number(key) != value)
            m_preferences.setNumber(key, value);
    };
    write(PreferenceKey::WindowWidth, m_sizeToWrite.width());
    write(PreferenceKey::WindowHeight, m_sizeToWrite.height());
    m_sizeToWrite = QSize();
}

QString NoteWindowController::windowTitle(const NotesStore &store)
{
    const auto selected = store.selectedID();
    const auto note = selected ? store.note(*selected) : std::nullopt;
    return note ? displayTitle(note->title) : QStringLiteral("Velmora");
}

bool NoteWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_window->isVisible())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange && m_window->isMinimized())
        emit minimized();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
        type != QEvent::WindowActivate)
        return false;
    // Qt knows the window manager's frame only while the window is mapped, and not yet when it is
    // shown: the last frame seen stands for it in between. The size applied before the first
    // frame of the run was known is applied again; a frame that changes later (another
    // decoration theme, say) comes with the size the window manager chose. A maximised window's
    // frame (openbox takes its borders off) is not the one its sizes are measured with: a saved
    // size applied then would come back a border too small.
    const QMargins margins = frameMargins();
    const bool marginsChanged = !margins.isNull() && margins != m_margins;
    if (type != QEvent::Resize && !marginsChanged)
        return false;
    // Read once an event: with two monitors the work area is asked of the X server.
    const QScreen *screen = m_window->screen();
    const QSize available = screen ? X11Desktop::availableGeometry(screen).size() : QSize();
    const bool maximised = isMaximised(available);
    // Back from maximised, the window takes the place the window manager kept for it, which is
    // not always under the tray icon (shown again while maximised, it may be a title bar's height
    // too high): it is placed again.
    if (type == QEvent::Resize) {
        if (m_maximised && !maximised)
            emit frameChanged();
        m_maximised = maximised;
    }
    const bool newFrame = marginsChanged && (m_margins.isNull() || !maximised);
    if (newFrame && m_margins.isNull()) {
        m_margins = margins;
        setFrameSize(m_frameSize);
        emit frameChanged();
        return false;
    }
    if (newFrame)
        m_margins = margins;
    if (newFrame || type == QEvent::Resize) {
        // Only a size the user chose is remembered: not the one asked for (it may be the stored
        // one cut to this screen), nor one the window manager imposed (maximised, or cut to the
        // screen).
        const QSize frame = m_window->size().grownBy(m_margins);
        if (frame != m_frameSize && !maximised &&
            !(available.isValid() &&
              WindowPlacement::isImposedFrameSize(frame, m_frameSize, available))) {
            m_frameSize = frame;
            saveSize(frame);
        }
    }
    return false;
}

bool NoteWindowController::isMaximised(const QSize &available) const
{
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return true;
    // Qt does not always know (openbox drops the state while the window is hidden, and maximises
    // it again when it shows), but a maximised frame fills the work area.
    return available.isValid() &&
           WindowPlacement::fillsArea(m_window->frameGeometry().size(), available);
}

void NoteWindowController::updateTitle()
{
    const QString title = windowTitle(m_store);
    if (title != m_window->windowTitle())
        m_window->setWindowTitle(title);
}

QMargins NoteWindowController::frameMargins() const
{
    const QWindow *handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}
