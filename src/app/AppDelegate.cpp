#include "AppDelegate.h"

#include "Alert.h"
#include "MainMenu.h"
#include "NotesStore.h"
#include "SaveFailureLine.h"
#include "Settings.h"
#include "StatusItem.h"
#include "VelmoraActions.h"
#include "WindowPlacement.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int fadeInMs = 120;
constexpr int fadeOutMs = 100;
} // namespace

AppDelegate::AppDelegate(std::unique_ptr<StatusItem> statusItem, NotesStore &store,
                         Settings &settings, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_inTray(StatusItem::isTrayAvailable())
    , m_windowController(store, settings, Preferences::standard(), m_inTray)
    , m_statusItem(std::move(statusItem))
    , m_escapeMonitor(m_windowController.window())
    , m_fade(m_windowController.window(), "windowOpacity")
{
    connect(&m_outsideClickMonitor, &OutsideClickMonitor::pressedOutside, this,
            &AppDelegate::dismiss);
    connect(&m_escapeMonitor, &EscapeKeyMonitor::escapePressed, this, &AppDelegate::dismiss);
    // A finished fade-out hides the window and makes it opaque again: the other ways of showing
    // it do not fade.
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (m_fade.endValue().toDouble() > 0)
            return;
        m_windowController.window()->hide();
        m_windowController.window()->setWindowOpacity(1.0);
    });
    connect(&store, &NotesStore::saveFailureChanged, this, &AppDelegate::tellSaveFailure);
    connect(&m_windowController, &NoteWindowController::frameChanged, this, [this] {
        if (m_inTray && isShown())
            positionUnderStatusItem(m_windowController.window());
    });
    // Minimised, the window counts as hidden, and the next click on the tray icon shows it.
    connect(&m_windowController, &NoteWindowController::minimized, this, [this] {
        removeDismissMonitors();
        m_fade.stop();
        m_windowController.window()->setWindowOpacity(1.0);
    });
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    m_appearance.apply(m_settings.theme());
    connect(&m_settings, &Settings::themeChanged, &m_appearance, &Appearance::apply);
    new MainMenu(*this, m_windowController.window());

    m_statusItem->setMenuFiller([this](QMenu *menu) { fillStatusMenu(menu); });
    connect(m_statusItem.get(), &StatusItem::clicked, this, &AppDelegate::toggleWindow);

    if (m_store.notes().isEmpty())
        m_store.addNote();

    connect(&m_settings, &Settings::defaultWindowSizeChanged, this,
            &AppDelegate::defaultWindowSizeChanged);

    // Without a tray the notes must stay reachable: the window opens as an ordinary one.
    if (!m_inTray) {
        m_windowController.window()->show();
        return;
    }
    // Once the start is over, the window is made ready to show, so that the first click shows it
    // as fast as the later ones.
    QTimer::singleShot(0, this, [this] { m_windowController.prepareToShow(); });
}

void AppDelegate::fillStatusMenu(QMenu *menu)
{
    QAction *newNote = menu->addAction(QStringLiteral("New Note"), this, &AppDelegate::newNote);
    newNote->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menu->addSeparator();
    QAction *quit = menu->addAction(QStringLiteral("Quit Velmora"), this, &AppDelegate::quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// The notes window shows the failure on a line of its own; while it is hidden, the tray tells.
void AppDelegate::tellSaveFailure()
{
    if (m_store.saveFailure().isEmpty() || m_windowController.window()->isVisible())
        return;
    m_statusItem->showWarning(QStringLiteral("Velmora"),
                              SaveFailureLine::message(m_store.saveFailure()));
}

void AppDelegate::quit()
{
    if (mayQuit())
        QCoreApplication::quit();
}

bool AppDelegate::mayQuit()
{
    m_store.flushPendingSave();
    if (!m_store.hasUnsavedChanges())
        return true;
    QWidget *window = m_windowController.window();
    const int answer =
        Alert::show(window->isVisible() ? window : nullptr,
                    {Alert::Style::Warning,
                     QStringLiteral("Velmora cannot save your notes."),
                     QStringLiteral("%1 If you quit now, the changes since the last save are lost.")
                         .arg(SaveFailureLine::reasonSentence(m_store.saveFailure())),
                     {QStringLiteral("Quit Anyway"), QStringLiteral("Cancel")}});
    return answer == 0;
}

void AppDelegate::toggleWindow()
{
    QWidget *window = m_windowController.window();
    if (isShown()) {
        hideWindow();
        return;
    }
    m_windowController.setFrameSize(m_windowController.savedSize());
    positionUnderStatusItem(window);
    window->setWindowOpacity(0);
    showWithoutFade();
    m_fade.stop();
    m_fade.setDuration(fadeInMs);
    m_fade.setEasingCurve(QEasingCurve::OutQuad);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.start();
    installDismissMonitors();
}

void AppDelegate::hideWindow()
{
    QWidget *window = m_windowController.window();
    if (!isShown())
        return;
    removeDismissMonitors();
    m_fade.stop();
    m_fade.setDuration(fadeOutMs);
    m_fade.setEasingCurve(QEasingCurve::InQuad);
    m_fade.setStartValue(window->windowOpacity());
    m_fade.setEndValue(0.0);
    m_fade.start();
}

void AppDelegate::positionUnderStatusItem(QWidget *window)
{
    const QRect anchor = m_statusItem->anchor();
    QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = X11Desktop::availableGeometry(screen);
    window->move(WindowPlacement::frameOrigin(anchor, available, window->frameGeometry().size()));
}

void AppDelegate::newNote()
{
    m_store.addNote();
    QWidget *window = m_windowController.window();
    if (isShown())
        return;
    // Opened at once: no saved size restored, no fade, no dismiss monitors.
    positionUnderStatusItem(window);
    window->setWindowOpacity(1.0);
    showWithoutFade();
}

void AppDelegate::setDirectionAuto()
{
    applyDirection(NoteDirection::Auto);
}

void AppDelegate::setDirectionLTR()
{
    applyDirection(NoteDirection::Ltr);
}

void AppDelegate::setDirectionRTL()
{
    applyDirection(NoteDirection::Rtl);
}

void AppDelegate::saveAs()
{
    VelmoraActions::saveSelectedNoteAs(m_store, m_windowController.window());
}

void AppDelegate::applyDirection(NoteDirection direction)
{
    if (const auto selected = m_store.selectedID())
        m_store.setDirection(direction, *selected);
}

void AppDelegate::defaultWindowSizeChanged()
{
    const QSize size = presetSize(m_settings.defaultWindowSize()).toSize();
    m_windowController.storeSize(size);
    m_windowController.flushSize();
    m_windowController.setFrameSize(size);
    if (isShown())
        positionUnderStatusItem(m_windowController.window());
}

bool AppDelegate::isShown() const
{
    const QWidget *window = m_windowController.window();
    return window->isVisible() && !window->isMinimized();
}

void AppDelegate::dismiss()
{
    // A dialog or alert of ours is answered first: the window it belongs to stays.
    if (QApplication::activeModalWidget())
        return;
    hideWindow();
}

void AppDelegate::installDismissMonitors()
{
    m_outsideClickMonitor.start();
    m_escapeMonitor.start();
}

void AppDelegate::removeDismissMonitors()
{
    m_outsideClickMonitor.stop();
    m_escapeMonitor.stop();
}

void AppDelegate::showWithoutFade()
{
    QWidget *window = m_windowController.window();
    if (window->isMinimized()) {
        // Still mapped as far as Qt knows: leaving the minimised state brings it back.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    } else {
        if (m_inTray)
            X11Desktop::skipTaskbar(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
}
