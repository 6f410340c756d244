#pragma once

#include <QIcon>
#include <QList>

// The application's icon, for the tray, the windows and the About card: the icon theme's icon
// named after the application id when one is installed and can be drawn, else the one built into
// the program.
QIcon loadedAppIcon();

// The icon built into the program at `sizes`, some of 16, 22, 24, 32, 44, 48, 64 and 88 pixels; by
// default at all of them. Each size is decoded at once, and a window icon hands every size it
// holds to the window manager: keep to the sizes the use needs.
QIcon bundledAppIcon(QList<int> sizes = {});

// The icon theme's icon named after the application id, or a null icon when the theme has none
// that can be drawn. Searching the theme takes several milliseconds.
QIcon themedAppIcon();
