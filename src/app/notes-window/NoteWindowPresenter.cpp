#include "NoteWindowPresenter.h"

#include "NoteWindowController.h"
#include "StatusItem.h"
#include "WindowPlacement.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr int fadeInMs = 120;
constexpr int fadeOutMs = 100;
} // namespace

NoteWindowPresenter::NoteWindowPresenter(NoteWindowController &controller, StatusItem &statusItem,
                                         bool inTray, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_statusItem(statusItem)
    , m_inTray(inTray)
    , m_escapeMonitor(controller.window())
    , m_fade(controller.window(), "windowOpacity")
{
    connect(&m_outsideClickMonitor, &OutsideClickMonitor::pressedOutside, this,
            &NoteWindowPresenter::dismiss);
    connect(&m_escapeMonitor, &EscapeKeyMonitor::escapePressed, this,
            &NoteWindowPresenter::dismiss);
    // A press on the panel that opened the icon's menu was no press outside.
    connect(&m_statusItem, &StatusItem::menuOpened, &m_outsideClickMonitor,
            &OutsideClickMonitor::forgetPanelPress);
    // A finished fade-out hides the window and makes it opaque again: the other ways of showing
    // it do not fade.
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (m_fade.endValue().toDouble() > 0)
            return;
        m_controller.window()->hide();
        m_controller.window()->setWindowOpacity(1.0);
    });
    connect(&m_controller, &NoteWindowController::frameChanged, this, [this] {
        if (m_inTray && isShown())
            positionUnderStatusItem();
    });
    // Minimised, the window counts as hidden, and the next click on the tray icon shows it.
    connect(&m_controller, &NoteWindowController::minimized, this, [this] {
        removeDismissMonitors();
        m_fade.stop();
        m_controller.window()->setWindowOpacity(1.0);
    });
}

void NoteWindowPresenter::toggle()
{
    if (isShown()) {
        hide();
        return;
    }
    QWidget *window = m_controller.window();
    m_controller.setFrameSize(m_controller.savedSize());
    positionUnderStatusItem();
    window->setWindowOpacity(0);
    bringToFront();
    m_fade.stop();
    m_fade.setDuration(fadeInMs);
    m_fade.setEasingCurve(QEasingCurve::OutQuad);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.start();
    installDismissMonitors();
}

void NoteWindowPresenter::hide()
{
    if (!isShown())
        return;
    removeDismissMonitors();
    m_fade.stop();
    m_fade.setDuration(fadeOutMs);
    m_fade.setEasingCurve(QEasingCurve::InQuad);
    m_fade.setStartValue(m_controller.window()->windowOpacity());
    m_fade.setEndValue(0.0);
    m_fade.start();
}

void NoteWindowPresenter::hideAtOnce()
{
    removeDismissMonitors();
    m_fade.stop();
    m_controller.window()->hide();
    m_controller.window()->setWindowOpacity(1.0);
}

void NoteWindowPresenter::present()
{
    if (!isShown())
        positionUnderStatusItem();
    m_fade.stop();
    m_controller.window()->setWindowOpacity(1.0);
    bringToFront();
    if (m_inTray)
        installDismissMonitors();
}

void NoteWindowPresenter::setInTray(bool inTray)
{
    if (m_inTray == inTray)
        return;
    m_inTray = inTray;
    m_controller.setInTray(inTray);
    QWidget *window = m_controller.window();
    if (inTray) {
        if (!isShown())
            return;
        X11Desktop::skipTaskbar(window);
        installDismissMonitors();
        return;
    }
    removeDismissMonitors();
    X11Desktop::showInTaskbar(window);
    present();
}

void NoteWindowPresenter::positionUnderStatusItem()
{
    QRect anchor = m_statusItem.anchor();
    // Without a tray the window is an ordinary one: it stays where it is.
    if (anchor.isNull() && !m_inTray)
        return;
    QScreen *screen = anchor.isNull() ? nullptr : QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    NoteWindow *window = m_controller.window();
    const QRect available = X11Desktop::availableGeometry(screen);
    // Shown by a command before any click, under a tray that tells no icon geometry: the top right
    // corner of the work area, where panels most often keep their trays.
    if (anchor.isNull())
        anchor = QRect(available.topRight(), QSize(1, 1));
    const QPoint origin =
        WindowPlacement::frameOrigin(anchor, available, window->frameGeometry().size());
    if (!window->isVisible() && X11Desktop::windowManagerIgnoresMoves())
        window->remakeNativeWindow();
    window->move(origin);
}

bool NoteWindowPresenter::isShown() const
{
    const QWidget *window = m_controller.window();
    return window->isVisible() && !window->isMinimized();
}

void NoteWindowPresenter::dismiss()
{
    // A dialog or alert of ours is answered first: the window it belongs to stays. A press in
    // the icon's menu, which a tray may draw in a window of its own, is no press outside.
    if (QApplication::activeModalWidget() || m_statusItem.isMenuOpen())
        return;
    hide();
}

void NoteWindowPresenter::installDismissMonitors()
{
    m_outsideClickMonitor.start();
    m_escapeMonitor.start();
}

void NoteWindowPresenter::removeDismissMonitors()
{
    m_outsideClickMonitor.stop();
    m_escapeMonitor.stop();
}

void NoteWindowPresenter::bringToFront()
{
    QWidget *window = m_controller.window();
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
