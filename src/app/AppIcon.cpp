#include "AppIcon.h"

namespace {

// The sizes the build renders the icon in: the tray's, the windows' and the About card's, at
// one and two device pixels per point.
const QList<int> bundledSizes{16, 22, 24, 32, 44, 48, 64, 88};

} // namespace

QIcon loadedAppIcon()
{
    const QIcon themed = themedAppIcon();
    return themed.isNull() ? bundledAppIcon() : themed;
}

QIcon bundledAppIcon(QList<int> sizes)
{
    QIcon bundled;
    for (const int size : sizes.isEmpty() ? bundledSizes : sizes)
        bundled.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
    return bundled;
}

QIcon themedAppIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral(VELMORA_APP_ID));
    // A theme may hold only the scalable picture, which Qt draws only with its SVG plugin.
    return themed.pixmap(16).isNull() ? QIcon() : themed;
}
