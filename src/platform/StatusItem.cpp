#include "StatusItem.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>

StatusItem::StatusItem(QObject *parent)
    : QObject(parent)
    , m_icon(makeIcon())
{
    m_icon.setToolTip(QStringLiteral("Velmora"));
    connect(&m_menu, &QMenu::aboutToShow, this, &StatusItem::refillMenu);
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Two quick clicks arrive as a press and a double click: both toggle.
                if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
                    return;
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

void StatusItem::showWarning(const QString &title, const QString &message)
{
    m_icon.showMessage(title, message, QSystemTrayIcon::Warning);
}

QRect StatusItem::anchor() const
{
    const QRect geometry = m_icon.geometry();
    if (geometry.isValid() && !geometry.isEmpty())
        return geometry;
    return m_lastClick ? QRect(*m_lastClick, QSize(1, 1)) : QRect();
}

QIcon StatusItem::makeIcon()
{
    // A page with a folded corner and three lines of text, legible on light and dark panels.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 24.0, size / 24.0);
        QPainterPath page;
        page.moveTo(5, 2.5);
        page.lineTo(15, 2.5);
        page.lineTo(20, 7.5);
        page.lineTo(20, 21.5);
        page.lineTo(5, 21.5);
        page.closeSubpath();
        painter.setPen(
            QPen(QColor(0x30, 0x30, 0x30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(0xFA, 0xF7, 0xEE));
        painter.drawPath(page);
        painter.drawLine(QPointF(15, 2.5), QPointF(15, 7.5));
        painter.drawLine(QPointF(15, 7.5), QPointF(20, 7.5));
        for (const double y : {11.5, 14.5, 17.5})
            painter.drawLine(QPointF(8, y), QPointF(17, y));
        icon.addPixmap(pixmap);
    }
    return icon;
}
