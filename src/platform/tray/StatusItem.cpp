#include "StatusItem.h"

#include "StatusNotifierItem.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>

namespace {

// A position the tray gives in the screens' device pixels, in Qt's device-independent ones: a
// screen keeps its top left corner and shrinks by its device pixel ratio.
QPoint fromDevicePixels(QPoint position)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(geometry.topLeft(), geometry.size() * ratio).contains(position))
            return geometry.topLeft() + (position - geometry.topLeft()) / ratio;
    }
    return position;
}

} // namespace

StatusItem::StatusItem(const QIcon &icon, QObject *parent)
    : QObject(parent)
    , m_iconPicture(icon)
{
    connect(&m_menu, &QMenu::aboutToShow, this, &StatusItem::refillMenu);
    connect(&m_menu, &QMenu::aboutToShow, this, &StatusItem::menuOpened);
    connect(&m_trayPresence, &SystemTrayPresence::hostChanged, this, [this](const TrayHost &host) {
        const bool hadTray = m_trayIcon || m_notifierItem;
        moveTo(host);
        if (hasTray() != hadTray)
            emit trayChanged(hasTray());
    });
    moveTo(m_trayPresence.host());
}

StatusItem::~StatusItem() = default;

void StatusItem::moveTo(const TrayHost &host)
{
    m_trayIcon.reset();
    m_notifierItem.reset();
    // What the tray before told holds no more.
    m_trayMenuOpen = false;
    m_lastClick.reset();
    switch (host.kind) {
    case TrayHost::Kind::None:
        break;
    case TrayHost::Kind::NotifierWatcher:
        makeNotifierItem();
        break;
    case TrayHost::Kind::XEmbedTray:
        makeTrayIcon();
        break;
    }
    // A menu made for a tray whose click opens it does not suit the next one.
    refillMenu();
    if (m_shown)
        showIcon();
}

void StatusItem::makeTrayIcon()
{
    m_trayIcon = std::make_unique<QSystemTrayIcon>(m_iconPicture);
    m_trayIcon->setToolTip(QStringLiteral("Velmora"));
    m_trayIcon->setContextMenu(&m_menu);
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Two quick clicks arrive as a press and a double click: both toggle.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    takeClick(QPoint());
            });
}

void StatusItem::makeNotifierItem()
{
    m_notifierItem = std::make_unique<StatusNotifierItem>(m_iconPicture, &m_menu);
    connect(m_notifierItem.get(), &StatusNotifierItem::activated, this,
            [this](QPoint position) { takeClick(fromDevicePixels(position)); });
    connect(m_notifierItem.get(), &StatusNotifierItem::contextMenuRequested, this,
            [this](QPoint position) { m_menu.popup(fromDevicePixels(position)); });
    connect(m_notifierItem.get(), &StatusNotifierItem::menuOpened, this, [this] {
        m_trayMenuOpen = true;
        emit menuOpened();
    });
    connect(m_notifierItem.get(), &StatusNotifierItem::menuClosed, this,
            [this] { m_trayMenuOpen = false; });
    connect(m_notifierItem.get(), &StatusNotifierItem::hostChanged, this, &StatusItem::refillMenu);
}

// A null position: where the pointer is.
void StatusItem::takeClick(QPoint position)
{
    // A tray that never said its menu closed must not keep it open for good.
    m_trayMenuOpen = false;
    m_lastClick = position.isNull() ? QCursor::pos() : position;
    emit clicked();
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

void StatusItem::show()
{
    m_shown = true;
    showIcon();
}

void StatusItem::showIcon()
{
    if (m_trayIcon)
        m_trayIcon->show();
    else if (m_notifierItem && !m_notifierItem->show())
        qWarning("velmora: the session bus refused the tray icon");
}

void StatusItem::setIcon(const QIcon &icon)
{
    m_iconPicture = icon;
    if (m_trayIcon)
        m_trayIcon->setIcon(icon);
    else if (m_notifierItem)
        m_notifierItem->setIcon(icon);
}

void StatusItem::showWarning(const QString &title, const QString &message)
{
    if (m_trayIcon) {
        m_trayIcon->showMessage(title, message, QSystemTrayIcon::Warning);
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QCoreApplication::applicationName() << 0u << QStringLiteral("dialog-warning") << title
           << message << QStringList() << QVariantMap() << -1;
    QDBusConnection::sessionBus().call(notify, QDBus::NoBlock);
}

QRect StatusItem::anchor() const
{
    const QRect geometry = m_trayIcon ? m_trayIcon->geometry() : QRect();
    if (geometry.isValid() && !geometry.isEmpty())
        return geometry;
    return m_lastClick ? QRect(*m_lastClick, QSize(1, 1)) : QRect();
}

bool StatusItem::isMenuOpen() const
{
    return m_menu.isVisible() || m_trayMenuOpen;
}

bool StatusItem::clickOpensMenu() const
{
    return m_notifierItem && m_notifierItem->hostOpensMenuOnClick();
}
