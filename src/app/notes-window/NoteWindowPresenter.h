#pragma once

#include "EscapeKeyMonitor.h"
#include "OutsideClickMonitor.h"

#include <QObject>
#include <QPropertyAnimation>

class NoteWindowController;
class StatusItem;
class QWidget;

// How the notes window shows and hides: faded in under the tray icon and out again, and
// dismissed by a click outside the application or Escape while it shows, but never while a
// dialog or alert of ours or the icon's menu is open. Every way of showing it presents it alike.
// Minimising it counts as hiding it. Without a tray the window is an ordinary one that the user
// shows and hides; a tray that appears or goes away later changes the presentation.
class NoteWindowPresenter : public QObject {
    Q_OBJECT

public:
    NoteWindowPresenter(NoteWindowController &controller, StatusItem &statusItem, bool inTray,
                        QObject *parent = nullptr);

    // Fades the window in under the tray icon at its saved size, or out when it is shown (also
    // while it fades out).
    void toggle();
    // Fades the window out if it is shown.
    void hide();
    // Hides the window at once: no fade.
    void hideAtOnce();
    // Shows the window at once under the tray icon, as it is (no saved size, no fade), or brings
    // it to the front when it shows; either way it takes the keyboard and is dismissed as a
    // toggle's showing is.
    void present();
    // A tray appeared: the window leaves the taskbar and is dismissed as in the tray. The tray
    // went away: the window shows as an ordinary one, so that the notes stay reachable.
    void setInTray(bool inTray);
    // Moves the window under the tray icon, on the icon's screen, without resizing or showing it.
    void positionUnderStatusItem();

    // On screen and not minimised; also while it fades out.
    bool isShown() const;

private:
    // Hides the window for an outside click or Escape, unless a dialog of ours is open.
    void dismiss();
    void installDismissMonitors();
    void removeDismissMonitors();
    void bringToFront();

    NoteWindowController &m_controller;
    StatusItem &m_statusItem;
    bool m_inTray;
    OutsideClickMonitor m_outsideClickMonitor;
    EscapeKeyMonitor m_escapeMonitor;
    QPropertyAnimation m_fade;
};
