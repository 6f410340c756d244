#pragma once

#include "DesktopSession.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What this desktop offers the application, item by item: the session, the tray, the way to
// screenshots, the way to global keys, the colour scheme, the text recognition languages and
// Start at Login. DesktopFacts finds the facts; `velmora --check-desktop` prints them, and the
// settings window shows them. Reading them starts nothing and changes nothing.
class DesktopCheck {
public:
    struct Facts {
        DesktopSession::Kind kind = DesktopSession::Kind::X11;
        // The desktop's name (the first of $XDG_CURRENT_DESKTOP); empty when it says none.
        QString desktop;
        // How screenshots are taken and global keys bound (DesktopSession's choice).
        DesktopSession::Backend screenshots = DesktopSession::Backend::X11;
        DesktopSession::Backend shortcuts = DesktopSession::Backend::X11;
        // An X server answers: the session's own, or XWayland in a Wayland session.
        bool xDisplay = false;
        // A session bus answers; without one there is no StatusNotifierItem tray and no portal.
        // Whether DBUS_SESSION_BUS_ADDRESS names one at all tells why.
        bool sessionBus = true;
        bool sessionBusAddress = true;
        // A StatusNotifierWatcher owns its name on the session bus.
        bool statusNotifierWatcher = false;
        // An XEmbed tray manager owns the default screen's tray selection.
        bool xembedTray = false;
        // The portal has not answered yet: what follows is not known.
        bool portalPending = false;
        // The version of each portal interface, when the portal answers for it.
        std::optional<uint> screenshotPortal;
        std::optional<uint> globalShortcutsPortal;
        // The desktop's colour scheme as its portal's Settings tell it (0 no preference, 1 dark,
        // 2 light).
        std::optional<uint> colorScheme;
        // Recognition models installed, and the preferred languages that are wanted: the ones the
        // application ships with (Arabic, Hebrew, English) and the user's own.
        QStringList installedLanguages;
        QStringList wantedLanguages;
        bool startAtLogin = false;
    };

    struct Item {
        QString label;
        QString text;
        // Something the application needs is missing; the text says what to do.
        bool missing = false;
    };

    // One item per fact, in the order above; without a session bus, one for the bus after the
    // session's.
    static QList<Item> items(const Facts &facts);

    // The item as one printed line: "Label: text".
    static QString line(const Item &item);
};
