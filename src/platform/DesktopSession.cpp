/*
 * Answers questions about the session from the environment and Qt's screens: kind() from
 * XDG_SESSION_TYPE and WAYLAND_DISPLAY, the two backends from that kind unless a variable picks
 * one, and the desktop's name from XDG_CURRENT_DESKTOP. Apart from the set of variables already
 * warned about, nothing is kept between calls: each call reads the environment again.
 * globalShortcuts() builds whichever shortcut object shortcutsBackend() picks.
 */
#include "DesktopSession.h"

#include "GlobalShortcutsPortal.h"
#include "X11Desktop.h"
#include "X11KeyGrabs.h"

#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

namespace {

DesktopSession::Backend chosenBackend(const char *variable)
{
    // The session's own choice, used when the variable is unset or unknown.
    const DesktopSession::Backend automatic =
        DesktopSession::kind() == DesktopSession::Kind::Wayland ? DesktopSession::Backend::Portal
                                                                : DesktopSession::Backend::X11;
    const QByteArray chosen = qgetenv(variable);
    if (chosen.isEmpty())
        return automatic;
    if (chosen == "x11")
        return DesktopSession::Backend::X11;
    if (chosen == "portal")
        return DesktopSession::Backend::Portal;
    // Kept for the life of the process and keyed by the variable's name, so
    // "VELMORA_SHORTCUTS=wayland" is warned about on the first call only, while every call returns
    // the automatic backend.
    static QSet<QByteArray> reported;
    if (!reported.contains(variable)) {
        reported.insert(variable);
        qWarning().noquote() << QStringLiteral("velmora: %1=%2 is neither x11 nor portal; it is "
                                               "ignored")
                                    .arg(QLatin1String(variable), QString::fromLocal8Bit(chosen));
    }
    return automatic;
}

} // namespace

DesktopSession::Kind DesktopSession::kindOf(const QByteArray &sessionType,
                                            const QByteArray &waylandDisplay)
{
    // Either sign is enough: a type of "x11" with WAYLAND_DISPLAY "wayland-0" is still Wayland.
    return sessionType == "wayland" || !waylandDisplay.isEmpty() ? Kind::Wayland : Kind::X11;
}

DesktopSession::Kind DesktopSession::kind()
{
    return kindOf(qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"));
}

DesktopSession::Backend DesktopSession::screenshotBackend()
{
    return chosenBackend("VELMORA_SCREENSHOT");
}

DesktopSession::Backend DesktopSession::shortcutsBackend()
{
    return chosenBackend("VELMORA_SHORTCUTS");
}

QString DesktopSession::desktopName()
{
    // Empty entries are skipped, so an unset variable or a lone ":" names no desktop.
    const QStringList entries =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    if (entries.isEmpty())
        return {};
    const QString gnome = QStringLiteral("GNOME");
    // "X-Custom:GNOME" gives "X-Custom (GNOME)"; a list led by GNOME gives just "GNOME".
    if (entries.first() != gnome && entries.contains(gnome))
        return QStringLiteral("%1 (%2)").arg(entries.first(), gnome);
    return entries.first();
}

QString DesktopSession::customShortcutsPlace(const QString &desktop)
{
    // Matched anywhere in the name and in any case, so "X-Custom (GNOME)" gets this place too.
    if (desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return QCoreApplication::translate(
            "DesktopSession", "Settings \u2192 Keyboard \u2192 View and Customise Shortcuts "
                              "\u2192 Custom Shortcuts \u2192 +");
    return {};
}

void DesktopSession::preferX11Windows()
{
    // Only when the user set no platform and an X display is named.
    if (kind() == Kind::Wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString DesktopSession::helperProgram(const QString &name, const QString &builtAt)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    // The build path is returned without checking it.
    return QFileInfo(beside).isExecutable() ? beside : builtAt;
}

QScreen *DesktopSession::pointerScreen()
{
    // The pointer can be on no screen, such as in a gap between monitors.
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

QRect DesktopSession::workAreaAtPointer()
{
    const QScreen *screen = pointerScreen();
    // With no screens there is no area: an empty rectangle.
    return screen ? X11Desktop::availableGeometry(screen) : QRect();
}

std::unique_ptr<GlobalShortcuts> DesktopSession::globalShortcuts()
{
    if (shortcutsBackend() == Backend::Portal)
        return std::make_unique<GlobalShortcutsPortal>();
    return std::make_unique<X11KeyGrabs>();
}
