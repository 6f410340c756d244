#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>

class GlobalShortcuts;
class QScreen;

// The desktop session the application runs in, each question about it answered here once: what
// kind of session it is, where the programs that ship with the application are, and which screen
// the user is at. The X connection itself is X11Connection's, for the platform layer alone.
class DesktopSession {
public:
    enum class Kind {
        X11,
        // The session's own windows are Wayland ones; ours run through XWayland when it is there,
        // where grabs and global input see only X programs.
        Wayland,
    };

    // How screenshots are taken and global keys bound.
    enum class Backend {
        // The X server: grabs of the screen, passive key grabs.
        X11,
        // The desktop portal.
        Portal,
    };

    // A session whose type is "wayland", or that names a Wayland display, is a Wayland one.
    static Kind kindOf(const QByteArray &sessionType, const QByteArray &waylandDisplay);
    // This process's session, from its environment.
    static Kind kind();
    // The desktop's name, the first of $XDG_CURRENT_DESKTOP ("GNOME", "KDE", ...), with the GNOME
    // it is built on where a later entry names it ("ubuntu (GNOME)": Ubuntu's and Pop's sessions
    // list their own name first, and their shell is GNOME's); empty when it names none.
    static QString desktopName();
    // Where the settings of `desktop` (as desktopName() gives it) bind a command to keys of the
    // user's choosing, spelt as its settings show the way; empty for a desktop not known here.
    static QString customShortcutsPlace(const QString &desktop);

    // Called before the application object exists: in a Wayland session with XWayland, the
    // windows run on X, where they can be placed under the tray icon, clicks outside them can be
    // watched and the screen can be captured. A platform the user chose stands.
    static void preferX11Windows();

    // The X server in an X11 session, the portal in a Wayland one, where XWayland sees neither
    // other programs' windows nor their keys. VELMORA_SCREENSHOT and VELMORA_SHORTCUTS ("x11" or
    // "portal") choose instead, as tests do; an unknown value is said once on the standard error
    // and the choice stays the session's.
    static Backend screenshotBackend();
    static Backend shortcutsBackend();

    // The path of `name`, a program that ships with the application: beside the running binary
    // when installed, else `builtAt`, where the build put it.
    static QString helperProgram(const QString &name, const QString &builtAt);

    // The screen under the pointer, else the primary one; null without screens.
    static QScreen *pointerScreen();
    // The part of the pointer's screen that windows may cover (without panels and docks).
    static QRect workAreaAtPointer();

    // The way this session offers keys that work in every program, as shortcutsBackend() says.
    // Needs the application object.
    static std::unique_ptr<GlobalShortcuts> globalShortcuts();
};
