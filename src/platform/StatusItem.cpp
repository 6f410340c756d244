/*
 * Wraps a tray icon and its right-click menu. The menu is cleared and rebuilt by a caller-given
 * filler each time it is about to show, and also when the filler is set. Left clicks and double
 * clicks record the pointer position, then emit clicked(). anchor() falls back to that position
 * when the tray reports no icon rectangle.
 */
#include "StatusItem.h"

#include <QCursor>

StatusItem::StatusItem(const QIcon &icon, QObject *parent)
    : QObject(parent)
    , m_icon(icon)
{
    m_icon.setToolTip(QStringLiteral("Velmora"));
    connect(&m_menu, &QMenu::aboutToShow, this, &StatusItem::refillMenu);
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Two quick clicks arrive as a press and a double click: both toggle.
                if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
                    return;
                // Recorded before the signal, so a slot that calls anchor() already sees this
                // click.
                m_lastClick = QCursor::pos();
                emit clicked();
            });
}

void StatusItem::setMenuFiller(std::function<void(QMenu *)> fill)
{
    m_fillMenu = std::move(fill);
    // Trays that fetch the menu over D-Bus may read it before it is ever shown.
    refillMenu();
}

void StatusItem::refillMenu()
{
    m_menu.clear();
    if (m_fillMenu)
        m_fillMenu(&m_menu);
}

bool StatusItem::isTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusItem::show()
{
    m_icon.show();
}

void StatusItem::setIcon(const QIcon &icon)
{
    m_icon.setIcon(icon);
}

void StatusItem::showWarning(const QString &title, const QString &message)
{
    m_icon.showMessage(title, message, QSystemTrayIcon::Warning);
}

QRect StatusItem::anchor() const
{
    const QRect geometry = m_icon.geometry();
    if (geometry.isValid() && !geometry.isEmpty())
        return geometry;
    // A click at (1200, 5) gives the rectangle at (1200, 5) of size 1 × 1.
    return m_lastClick ? QRect(*m_lastClick, QSize(1, 1)) : QRect();
}
