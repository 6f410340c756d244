#pragma once

#include "SystemTrayPresence.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class GlobalShortcuts;
class QScreen;

// The desktop session the application runs in, each question about it answered here once: what
// kind of session it is, whether a tray is there now, where the programs that ship with the
// application are, and which screen the user is at. The X connection itself is X11Connection's,
// for the platform layer alone.
class DesktopSession : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        X11,
        // The session's own windows are Wayland ones; ours run through XWayland when it is there,
        // where grabs and global input see only X programs.
        Wayland,
    };

    explicit DesktopSession(QObject *parent = nullptr);

    // A session whose type is "wayland", or that names a Wayland display, is a Wayland one.
    static Kind kindOf(const QByteArray &sessionType, const QByteArray &waylandDisplay);
    // This process's session, from its environment.
    static Kind kind();
    // The desktop's name, the first of $XDG_CURRENT_DESKTOP ("GNOME", "KDE", ...); empty when
    // it names none.
    static QString desktopName();
    // Where the settings of `desktop` (as desktopName() gives it) bind a command to keys of the
    // user's choosing, spelt as its settings show the way; empty for a desktop not known here.
    static QString customShortcutsPlace(const QString &desktop);

    // Called before the application object exists: in a Wayland session with XWayland, the
    // windows run on X, where they can be placed under the tray icon, clicks outside them can be
    // watched and the screen can be captured. A platform the user chose stands.
    static void preferX11Windows();

    // The path of `name`, a program that ships with the application: beside the running binary
    // when installed, else `builtAt`, where the build put it.
    static QString helperProgram(const QString &name, const QString &builtAt);

    // The screen under the pointer, else the primary one; null without screens.
    static QScreen *pointerScreen();
    // The part of the pointer's screen that windows may cover (without panels and docks).
    static QRect workAreaAtPointer();

    // The way this session offers keys that work in every program: X grabs in an X11 session, the
    // desktop portal in a Wayland one (where X grabs see only X programs' keys). Needs the
    // application object.
    static std::unique_ptr<GlobalShortcuts> globalShortcuts();

    // Whether the desktop has a tray for the icon now.
    bool hasTray() const { return m_tray.isAvailable(); }

signals:
    // A tray appeared or the last one went away.
    void trayChanged(bool present);

private:
    SystemTrayPresence m_tray;
};
