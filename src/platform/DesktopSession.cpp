#include "DesktopSession.h"

#include "GlobalShortcutsPortal.h"
#include "X11Desktop.h"
#include "X11KeyGrabs.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

DesktopSession::DesktopSession(QObject *parent)
    : QObject(parent)
{
    connect(&m_tray, &SystemTrayPresence::availabilityChanged, this, &DesktopSession::trayChanged);
}

DesktopSession::Kind DesktopSession::kindOf(const QByteArray &sessionType,
                                            const QByteArray &waylandDisplay)
{
    return sessionType == "wayland" || !waylandDisplay.isEmpty() ? Kind::Wayland : Kind::X11;
}

DesktopSession::Kind DesktopSession::kind()
{
    return kindOf(qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"));
}

QString DesktopSession::desktopName()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").section(u':', 0, 0);
}

QString DesktopSession::customShortcutsPlace(const QString &desktop)
{
    if (desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return QStringLiteral("Settings \u2192 Keyboard \u2192 View and Customise Shortcuts "
                              "\u2192 Custom Shortcuts \u2192 +");
    return {};
}

void DesktopSession::preferX11Windows()
{
    if (kind() == Kind::Wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString DesktopSession::helperProgram(const QString &name, const QString &builtAt)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    return QFileInfo(beside).isExecutable() ? beside : builtAt;
}

QScreen *DesktopSession::pointerScreen()
{
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

QRect DesktopSession::workAreaAtPointer()
{
    const QScreen *screen = pointerScreen();
    return screen ? X11Desktop::availableGeometry(screen) : QRect();
}

std::unique_ptr<GlobalShortcuts> DesktopSession::globalShortcuts()
{
    if (kind() == Kind::Wayland)
        return std::make_unique<GlobalShortcutsPortal>();
    return std::make_unique<X11KeyGrabs>();
}
