#include "DesktopCheck.h"

#include "Autostart.h"
#include "DesktopPortal.h"
#include "OCRLanguages.h"
#include "StatusNotifierItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QLocale>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QString portalInstall =
    QStringLiteral("install xdg-desktop-portal and your desktop's backend "
                   "(xdg-desktop-portal-kde, -gnome, -wlr, ...)");

// The value of a property, or a method's answer, unwrapped from the variants D-Bus puts it in.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<QVariant> ask(const QString &interface, const QString &method,
                            const QList<QVariant> &arguments, std::chrono::milliseconds timeout)
{
    QDBusMessage call = QDBusMessage::createMethodCall(DesktopPortal::service(),
                                                       DesktopPortal::path(), interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, int(timeout.count()));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return unwrapped(reply.arguments().first());
}

std::optional<uint> portalVersion(const QString &interface, std::chrono::milliseconds timeout)
{
    const auto version =
        ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
            {interface, QStringLiteral("version")}, timeout);
    bool ok = false;
    const uint value = version ? version->toUInt(&ok) : 0;
    return ok ? std::optional(value) : std::nullopt;
}

// Whether an X server answers, and whether an XEmbed tray manager runs on its default screen.
std::pair<bool, bool> xDisplayAndTray()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {false, false};
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {false, false};
    }
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr);
    bool tray = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        tray = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    xcb_disconnect(connection);
    return {true, tray};
}

QStringList wantedLanguages()
{
    QStringList wanted = {QStringLiteral("ara"), QStringLiteral("heb"), QStringLiteral("eng")};
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = OCRLanguages::forLocale(QLocale(name));
        if (!language.isEmpty() && !wanted.contains(language))
            wanted.append(language);
    }
    return wanted;
}

QString versionText(uint version)
{
    return QStringLiteral("version %1").arg(version);
}

DesktopCheck::Item sessionItem(const DesktopCheck::Facts &facts)
{
    const QString desktop =
        facts.desktop.isEmpty() ? QStringLiteral("desktop unknown") : facts.desktop;
    if (facts.kind == DesktopSession::Kind::X11) {
        if (!facts.xDisplay)
            return {QStringLiteral("Session"),
                    QStringLiteral("no X display: run Velmora in your desktop session"), true};
        return {QStringLiteral("Session"), QStringLiteral("X11, %1").arg(desktop)};
    }
    if (!facts.xDisplay)
        return {QStringLiteral("Session"),
                QStringLiteral("Wayland, %1, without XWayland: install xwayland, which placing "
                               "the window under the tray icon and scans need")
                    .arg(desktop),
                true};
    return {QStringLiteral("Session"),
            QStringLiteral("Wayland, %1; Velmora's windows run through XWayland").arg(desktop)};
}

DesktopCheck::Item trayItem(const DesktopCheck::Facts &facts)
{
    const QString label = QStringLiteral("Tray");
    if (facts.statusNotifierWatcher)
        return {label, QStringLiteral("StatusNotifierItem host (%1)")
                           .arg(StatusNotifierItem::watcherService())};
    if (facts.xembedTray)
        return {label, QStringLiteral("XEmbed tray")};
    if (facts.desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return {label,
                QStringLiteral("none: install gnome-shell-extension-appindicator and turn it on "
                               "in Extensions; until then the notes open as an ordinary window"),
                true};
    return {label,
            QStringLiteral("none: add a system tray (notification area) to a panel; until then "
                           "the notes open as an ordinary window"),
            true};
}

DesktopCheck::Item screenshotItem(const DesktopCheck::Facts &facts)
{
    const QString label = QStringLiteral("Screenshots");
    if (facts.kind == DesktopSession::Kind::X11 && facts.xDisplay)
        return {label, QStringLiteral("X11 grab")};
    if (facts.screenshotPortal)
        return {label, QStringLiteral("desktop portal (Screenshot, %1)")
                           .arg(versionText(*facts.screenshotPortal))};
    return {label, QStringLiteral("none: %1").arg(portalInstall), true};
}

DesktopCheck::Item shortcutItem(const DesktopCheck::Facts &facts)
{
    const QString label = QStringLiteral("Global shortcuts");
    if (facts.kind == DesktopSession::Kind::X11 && facts.xDisplay)
        return {label, QStringLiteral("X key grabs")};
    if (facts.kind == DesktopSession::Kind::Wayland && facts.globalShortcutsPortal)
        return {label, QStringLiteral("desktop portal (GlobalShortcuts, %1); the desktop may ask "
                                      "you to confirm the keys")
                           .arg(versionText(*facts.globalShortcutsPortal))};
    const QString place = DesktopSession::customShortcutsPlace(facts.desktop);
    if (!place.isEmpty())
        return {label, QStringLiteral("none: %1 offers no global-shortcuts portal (GNOME's comes "
                                      "with version 48); bind the commands velmora, velmora "
                                      "--new-note, velmora --quick-switcher or velmora --scan to "
                                      "keys in %2")
                           .arg(facts.desktop, place)};
    return {label, QStringLiteral("none: bind velmora, velmora --new-note, --quick-switcher or "
                                  "--scan in your desktop's keyboard settings (see the README)")};
}

DesktopCheck::Item colorSchemeItem(const DesktopCheck::Facts &facts)
{
    const QString label = QStringLiteral("Colour scheme");
    if (!facts.colorScheme)
        return {label, QStringLiteral("no portal: the System theme cannot follow a dark desktop; "
                                      "%1")
                           .arg(portalInstall)};
    switch (*facts.colorScheme) {
    case 1:
        return {label, QStringLiteral("desktop portal, prefers dark")};
    case 2:
        return {label, QStringLiteral("desktop portal, prefers light")};
    default:
        return {label, QStringLiteral("desktop portal, no preference")};
    }
}

DesktopCheck::Item languagesItem(const DesktopCheck::Facts &facts)
{
    const QString label = QStringLiteral("Text recognition");
    QStringList missing;
    for (const QString &language : facts.wantedLanguages) {
        if (!facts.installedLanguages.contains(language))
            missing.append(language);
    }
    QStringList packages;
    for (const QString &language : std::as_const(missing))
        packages.append(OCRLanguages::packageName(language));
    const QString install = QStringLiteral("sudo apt install ") + packages.join(u' ');
    const QStringList used = OCRLanguages::select(facts.installedLanguages);
    if (used.isEmpty())
        return {label, QStringLiteral("no language installed: %1").arg(install), true};
    QString text = used.join(QStringLiteral(", ")) + QStringLiteral(" installed");
    if (!missing.isEmpty())
        text += QStringLiteral("; missing %1: %2").arg(missing.join(QStringLiteral(", ")), install);
    return {label, text};
}

} // namespace

DesktopCheck::Facts DesktopCheck::gather(std::chrono::milliseconds timeout)
{
    Facts facts;
    facts.kind = DesktopSession::kind();
    facts.desktop = DesktopSession::desktopName();
    std::tie(facts.xDisplay, facts.xembedTray) = xDisplayAndTray();
    // Qt 6.4 registers these on first use, which may be on its D-Bus thread while a reply is read
    // there: the reply then holds values of a type not known yet, and Qt warns.
    qRegisterMetaType<QDBusVariant>();
    qRegisterMetaType<QDBusObjectPath>();
    qRegisterMetaType<QDBusSignature>();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        facts.statusNotifierWatcher =
            bus.interface()->isServiceRegistered(StatusNotifierItem::watcherService());
        facts.screenshotPortal =
            portalVersion(QStringLiteral("org.freedesktop.portal.Screenshot"), timeout);
        facts.globalShortcutsPortal =
            portalVersion(QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), timeout);
        const auto scheme =
            ask(QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"),
                {QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")},
                timeout);
        if (scheme)
            facts.colorScheme = scheme->toUInt();
    }
    facts.installedLanguages = OCRLanguages::installed(OCRLanguages::dataPath());
    facts.wantedLanguages = wantedLanguages();
    facts.startAtLogin = Autostart(QString()).isEnabled();
    return facts;
}

QList<DesktopCheck::Item> DesktopCheck::items(const Facts &facts)
{
    return {sessionItem(facts),
            trayItem(facts),
            screenshotItem(facts),
            shortcutItem(facts),
            colorSchemeItem(facts),
            languagesItem(facts),
            {QStringLiteral("Start at Login"),
             facts.startAtLogin ? QStringLiteral("on")
                                : QStringLiteral("off: tick Start at Login in the tray menu")}};
}

QString DesktopCheck::line(const Item &item)
{
    return item.label + QStringLiteral(": ") + item.text;
}
