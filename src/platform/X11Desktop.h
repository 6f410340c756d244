#pragma once

#include <QRect>

class QScreen;
class QWidget;

// The few window-manager conversations Qt does not offer. Each does nothing (or falls back to
// Qt's own answer) when the application does not run on X11.
namespace X11Desktop {

// Keeps the window out of the taskbar and the pager. Openbox and others drop these states while a
// window is hidden, so this is called before every show; a window on screen leaves the taskbar
// at once.
void skipTaskbar(QWidget *window);
// Puts the window back into the taskbar and the pager.
void showInTaskbar(QWidget *window);

// Whether the window manager shows a window where the window was made and takes no later move of
// it, as Weston's window manager for X programs does: such a window is placed by making it anew.
bool windowManagerIgnoresMoves();

// The screen less the panels. With two or more monitors Qt 6.4 reports the whole screen until the
// work area changes, so the window manager's work area is intersected with the screen here.
QRect availableGeometry(const QScreen *screen);

} // namespace X11Desktop
