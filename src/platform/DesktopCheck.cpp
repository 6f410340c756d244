/*
 * Turns a snapshot of desktop facts into labelled report lines, one per area: session, tray,
 * screenshots, global shortcuts, colour scheme, text recognition and start at login. Each helper
 * returns on the first case that applies. Some negative cases set the item's third member to true;
 * the others leave it out. items() assembles the lines in a fixed order and adds a session-bus
 * line second when no bus was found. line() renders one item as label and text.
 */
#include "DesktopCheck.h"

#include "OCRLanguages.h"
#include "StatusNotifierItem.h"

#include <QCoreApplication>

namespace {

QString portalInstall()
{
    // Shared advice appended to the screenshot and colour-scheme failures, so both name the same
    // packages.
    return QCoreApplication::translate("DesktopCheck",
                                       "install xdg-desktop-portal and your desktop's backend "
                                       "(xdg-desktop-portal-kde, -gnome, -wlr, ...)");
}

QString versionText(uint version)
{
    return QCoreApplication::translate("DesktopCheck", "version %1").arg(version);
}

// What the portal's facts say while they cannot be known: without a bus, or before its answer.
std::optional<QString> portalUnknown(const DesktopCheck::Facts &facts)
{
    // The bus is tested first: without a bus the portal can never answer, so a pending flag says
    // nothing.
    if (!facts.sessionBus)
        return QCoreApplication::translate("DesktopCheck", "none: no session bus (see above)");
    if (facts.portalPending)
        return QCoreApplication::translate("DesktopCheck", "no answer from the desktop portal yet");
    return std::nullopt;
}

// Without a bus the tray's panel and the portal cannot be reached, whatever is installed.
DesktopCheck::Item sessionBusItem(const DesktopCheck::Facts &facts)
{
    // A set address with no bus behind it and a missing address get different causes, since the
    // remedies differ.
    const QString cause =
        facts.sessionBusAddress
            ? QCoreApplication::translate("DesktopCheck",
                                          "DBUS_SESSION_BUS_ADDRESS names no bus that answers")
            : QCoreApplication::translate("DesktopCheck", "DBUS_SESSION_BUS_ADDRESS is not set");
    return {QCoreApplication::translate("DesktopCheck", "Session bus"),
            QCoreApplication::translate(
                "DesktopCheck",
                "none: %1, so Velmora reaches neither a StatusNotifierItem tray nor "
                "the desktop portal (screenshots, global shortcuts, the colour "
                "scheme); run Velmora in your desktop session, or start it with "
                "dbus-run-session velmora")
                .arg(cause),
            true};
}

DesktopCheck::Item sessionItem(const DesktopCheck::Facts &facts)
{
    // An empty desktop name is replaced by a translated placeholder, so the line still reads as
    // "X11, desktop unknown".
    const QString desktop = facts.desktop.isEmpty()
                                ? QCoreApplication::translate("DesktopCheck", "desktop unknown")
                                : facts.desktop;
    // On X11 only the display matters; every other session kind is reported as Wayland below.
    if (facts.kind == DesktopSession::Kind::X11) {
        if (!facts.xDisplay)
            return {QCoreApplication::translate("DesktopCheck", "Session"),
                    QCoreApplication::translate(
                        "DesktopCheck", "no X display: run Velmora in your desktop session"),
                    true};
        return {QCoreApplication::translate("DesktopCheck", "Session"),
                QCoreApplication::translate("DesktopCheck", "X11, %1").arg(desktop)};
    }
    // On Wayland the windows still need an X display through XWayland, so a missing display is
    // flagged.
    if (!facts.xDisplay)
        return {QCoreApplication::translate("DesktopCheck", "Session"),
                QCoreApplication::translate(
                    "DesktopCheck",
                    "Wayland, %1, without XWayland: install xwayland, which placing "
                    "the window under the tray icon and scans need")
                    .arg(desktop),
                true};
    return {QCoreApplication::translate("DesktopCheck", "Session"),
            QCoreApplication::translate("DesktopCheck",
                                        "Wayland, %1; Velmora's windows run through XWayland")
                .arg(desktop)};
}

DesktopCheck::Item trayItem(const DesktopCheck::Facts &facts)
{
    const QString label = QCoreApplication::translate("DesktopCheck", "Tray");
    // A StatusNotifierItem watcher takes precedence over an XEmbed tray; the cause of a missing
    // tray matters only when neither is found.
    if (facts.statusNotifierWatcher)
        return {label, QCoreApplication::translate("DesktopCheck", "StatusNotifierItem host (%1)")
                           .arg(StatusNotifierItem::watcherService())};
    if (facts.xembedTray)
        return {label, QCoreApplication::translate("DesktopCheck", "XEmbed tray")};
    if (!facts.sessionBus)
        return {label,
                QCoreApplication::translate("DesktopCheck", "none: no session bus (see above)"),
                true};
    // A GNOME desktop gets its own advice, matched case-insensitively anywhere in the desktop
    // name, such as "ubuntu:GNOME".
    if (facts.desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return {label,
                QCoreApplication::translate(
                    "DesktopCheck",
                    "none: install gnome-shell-extension-appindicator and turn it on "
                    "in Extensions; until then the notes open as an ordinary window"),
                true};
    return {label,
            QCoreApplication::translate(
                "DesktopCheck",
                "none: add a system tray (notification area) to a panel; until then "
                "the notes open as an ordinary window"),
            true};
}

DesktopCheck::Item screenshotItem(const DesktopCheck::Facts &facts)
{
    const QString label = QCoreApplication::translate("DesktopCheck", "Screenshots");
    // An X11 grab needs both the X11 backend and a display; otherwise the portal's state decides.
    if (facts.screenshots == DesktopSession::Backend::X11 && facts.xDisplay)
        return {label, QCoreApplication::translate("DesktopCheck", "X11 grab")};
    // Unknown portal state is flagged only when it comes from a missing bus, not while an answer
    // is pending.
    if (const auto unknown = portalUnknown(facts))
        return {label, *unknown, !facts.sessionBus};
    if (facts.screenshotPortal)
        return {label,
                QCoreApplication::translate("DesktopCheck", "desktop portal (Screenshot, %1)")
                    .arg(versionText(*facts.screenshotPortal))};
    return {label, QCoreApplication::translate("DesktopCheck", "none: %1").arg(portalInstall()),
            true};
}

DesktopCheck::Item shortcutItem(const DesktopCheck::Facts &facts)
{
    const QString label = QCoreApplication::translate("DesktopCheck", "Global shortcuts");
    if (facts.shortcuts == DesktopSession::Backend::X11 && facts.xDisplay)
        return {label, QCoreApplication::translate("DesktopCheck", "X key grabs")};
    // Unlike screenshots, a pending portal matters here only for the portal backend. sessionBus is
    // tested first, so portalUnknown is sure to return the pending message before it is
    // dereferenced.
    if (facts.shortcuts == DesktopSession::Backend::Portal && facts.sessionBus &&
        facts.portalPending)
        return {label, *portalUnknown(facts)};
    // A GlobalShortcuts portal is reported only for the portal backend. An X11 backend without a
    // display falls through to the manual-binding advice.
    if (facts.shortcuts == DesktopSession::Backend::Portal && facts.globalShortcutsPortal)
        return {label,
                QCoreApplication::translate(
                    "DesktopCheck", "desktop portal (GlobalShortcuts, %1); the desktop may ask "
                                    "you to confirm the keys")
                    .arg(versionText(*facts.globalShortcutsPortal))};
    const QString place = DesktopSession::customShortcutsPlace(facts.desktop);
    // A desktop with a known custom-shortcut settings place gets advice naming that place;
    // otherwise the generic keyboard-settings text is used.
    if (!place.isEmpty())
        return {label,
                QCoreApplication::translate(
                    "DesktopCheck", "none: %1 offers no global-shortcuts portal (GNOME's comes "
                                    "with version 48); bind the commands velmora, velmora "
                                    "--new-note, velmora --quick-switcher or velmora --scan to "
                                    "keys in %2")
                    .arg(facts.desktop, place)};
    return {label,
            QCoreApplication::translate(
                "DesktopCheck", "none: bind velmora, velmora --new-note, --quick-switcher or "
                                "--scan in your desktop's keyboard settings (see the README)")};
}

DesktopCheck::Item colorSchemeItem(const DesktopCheck::Facts &facts)
{
    const QString label = QCoreApplication::translate("DesktopCheck", "Colour scheme");
    // Without a bus, or before the portal answers, the colour item says so but passes no third
    // member.
    if (const auto unknown = portalUnknown(facts))
        return {label, *unknown};
    if (!facts.colorScheme)
        return {label,
                QCoreApplication::translate(
                    "DesktopCheck", "no portal: the System theme cannot follow a dark desktop; "
                                    "%1")
                    .arg(portalInstall())};
    // Values 1 and 2 are the portal's dark and light preferences; any other value, 0 included,
    // reads as no preference.
    switch (*facts.colorScheme) {
    case 1:
        return {label, QCoreApplication::translate("DesktopCheck", "desktop portal, prefers dark")};
    case 2:
        return {label,
                QCoreApplication::translate("DesktopCheck", "desktop portal, prefers light")};
    default:
        return {label,
                QCoreApplication::translate("DesktopCheck", "desktop portal, no preference")};
    }
}

DesktopCheck::Item languagesItem(const DesktopCheck::Facts &facts)
{
    const QString label = QCoreApplication::translate("DesktopCheck", "Text recognition");
    QStringList missing;
    // missing lists the wanted languages that are not installed, in wanted order. Each is mapped
    // to its package so that one apt command covers them all.
    for (const QString &language : facts.wantedLanguages) {
        if (!facts.installedLanguages.contains(language))
            missing.append(language);
    }
    QStringList packages;
    for (const QString &language : std::as_const(missing))
        packages.append(OCRLanguages::packageName(language));
    const QString install = QStringLiteral("sudo apt install ") + packages.join(u' ');
    const QStringList used = OCRLanguages::select(facts.installedLanguages);
    // The installed languages that select() keeps decide the verdict. With none kept, text
    // recognition has no language at all and the item is flagged.
    if (used.isEmpty())
        return {
            label,
            QCoreApplication::translate("DesktopCheck", "no language installed: %1").arg(install),
            true};
    QString text = QCoreApplication::translate("DesktopCheck", "%1 installed")
                       .arg(used.join(QStringLiteral(", ")));
    if (!missing.isEmpty())
        text += QCoreApplication::translate("DesktopCheck", "; missing %1: %2")
                    .arg(missing.join(QStringLiteral(", ")), install);
    return {label, text};
}

} // namespace

QList<DesktopCheck::Item> DesktopCheck::items(const Facts &facts)
{
    // The order here is the report's order; the Start at Login line is built inline from a single
    // flag.
    QList<Item> items = {sessionItem(facts),
                         trayItem(facts),
                         screenshotItem(facts),
                         shortcutItem(facts),
                         colorSchemeItem(facts),
                         languagesItem(facts),
                         {QCoreApplication::translate("DesktopCheck", "Start at Login"),
                          facts.startAtLogin
                              ? QCoreApplication::translate("DesktopCheck", "on")
                              : QCoreApplication::translate(
                                    "DesktopCheck", "off: tick Start at Login in the tray menu")}};
    if (!facts.sessionBus)
        items.insert(1, sessionBusItem(facts));
    return items;
}

QString DesktopCheck::line(const Item &item)
{
    // For example, a "Tray" item with text "XEmbed tray" becomes "Tray: XEmbed tray".
    return item.label + QStringLiteral(": ") + item.text;
}
