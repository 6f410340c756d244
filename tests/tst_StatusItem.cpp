// The tray icon as trays that host StatusNotifierItems see it, on a session bus of the test's own:
// a stand-in watcher and tray on a connection of their own call the item as a desktop's would.
// The screens run at two device pixels per point, as the tray's positions come in device pixels.

#include "DBusTrayTypes.h"
#include "StatusItem.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(TrayHost)

namespace {

const QString itemService =
    QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());

QDBusConnection trayBus()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tray"));
}

bool itemOnBus()
{
    return trayBus().interface()->isServiceRegistered(itemService);
}

// Calls the item or its menu as the tray does, and returns the reply.
QDBusMessage callItem(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(itemService, path, interface, method);
    call.setArguments(arguments);
    // The item answers on this same thread.
    return trayBus().call(call, QDBus::BlockWithGui);
}

QDBusMessage callMenu(const QString &method, const QVariantList &arguments = {})
{
    return callItem(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"), method,
                    arguments);
}

QIcon plainIcon(QColor colour)
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(colour);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The rows of the menu's layout, by label (a separator as "-").
QMap<QString, DBusMenuLayoutItem> menuRows(QStringList *order = nullptr)
{
    const QDBusMessage reply = callMenu(QStringLiteral("GetLayout"), {0, -1, QStringList()});
    const auto root = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().value(1));
    QMap<QString, DBusMenuLayoutItem> rows;
    for (const DBusMenuLayoutItem &row : root.children) {
        const QString label = row.properties.value(QStringLiteral("type")) == "separator"
                                  ? QStringLiteral("-")
                                  : row.properties.value(QStringLiteral("label")).toString();
        rows.insert(label, row);
        if (order)
            order->append(label);
    }
    return rows;
}

} // namespace

// The desktop's watcher, which items register with, on a connection of its own named
// `connection`. It takes the name over from a watcher that runs, as a panel that replaces another
// does.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")

public:
    explicit FakeWatcher(const QString &connection = QStringLiteral("tray"))
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection))
    {
        m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                             QDBusConnection::ExportAllSlots);
        m_bus.interface()->registerService(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                           QDBusConnectionInterface::ReplaceExistingService,
                                           QDBusConnectionInterface::AllowReplacement);
    }
    ~FakeWatcher() override
    {
        m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }

    QStringList registered;

private:
    QDBusConnection m_bus;

public slots:
    void RegisterStatusNotifierItem(const QString &service) { registered << service; }
};

// A tray's view of the menu's signals.
class MenuSignals : public QObject {
    Q_OBJECT

public:
    explicit MenuSignals(const QString &name)
    {
        trayBus().connect(itemService, QStringLiteral("/MenuBar"),
                          QStringLiteral("com.canonical.dbusmenu"), name, this,
                          SLOT(take(QDBusMessage)));
    }

    QList<QDBusMessage> received;

public slots:
    void take(const QDBusMessage &message) { received << message; }
};

class TestStatusItem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void registersWithEachWatcherThatStarts();
    void followsTheWatcher();
    void trayForTheIcon_data();
    void trayForTheIcon();
    void tellsTraysItsIconAndMenu();
    void clickPlacesTheAnchor_data();
    void clickPlacesTheAnchor();
    void menuAtTheTraysPosition();
    void menuAsTheTrayDrawsIt();
};

void TestStatusItem::initTestCase()
{
    registerDBusTrayTypes();
    QVERIFY(trayBus().isConnected());
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

// An icon shown before the desktop's panel started goes to the panel's watcher once it is there,
// and to a watcher that starts anew.
void TestStatusItem::registersWithEachWatcherThatStarts()
{
    StatusItem item(plainIcon(Qt::red));
    item.show();
    for (int start = 1; start <= 2; ++start) {
        FakeWatcher watcher;
        QTRY_COMPARE(watcher.registered, QStringList{itemService});
    }
}

// The icon is in the tray that runs now and only there: off the bus while no watcher runs, and
// registered anew with a watcher that takes over from another, which never heard of it.
void TestStatusItem::followsTheWatcher()
{
    StatusItem item(plainIcon(Qt::red));
    QSignalSpy trays(&item, &StatusItem::trayChanged);
    item.show();
    QVERIFY(!item.hasTray());
    QVERIFY(!itemOnBus());
    {
        FakeWatcher panel;
        QTRY_COMPARE(panel.registered, QStringList{itemService});
        QVERIFY(item.hasTray());
        QCOMPARE(trays, QList<QVariantList>{{true}});

        FakeWatcher replacement(QStringLiteral("replacing"));
        QTRY_COMPARE(replacement.registered, QStringList{itemService});
        QVERIFY(item.hasTray());
        QCOMPARE(trays.size(), 1);
    }
    QTRY_COMPARE(trays.size(), 2);
    QCOMPARE(trays.last(), QVariantList{false});
    QVERIFY(!item.hasTray());
    QVERIFY(!itemOnBus());
}

void TestStatusItem::trayForTheIcon_data()
{
    QTest::addColumn<QString>("watcherOwner");
    QTest::addColumn<quint32>("trayManager");
    QTest::addColumn<TrayHost>("host");

    using Kind = TrayHost::Kind;
    QTest::newRow("none") << QString() << 0u << TrayHost{};
    QTest::newRow("XEmbed tray") << QString() << 0x600003u << TrayHost{Kind::XEmbedTray, "6291459"};
    QTest::newRow("watcher") << ":1.7" << 0u << TrayHost{Kind::NotifierWatcher, ":1.7"};
    // XFCE's panel runs both.
    QTest::newRow("both: the watcher")
        << ":1.7" << 0x600003u << TrayHost{Kind::NotifierWatcher, ":1.7"};
}

// Which tray the icon goes to, and when a tray is another one.
void TestStatusItem::trayForTheIcon()
{
    QFETCH(QString, watcherOwner);
    QFETCH(quint32, trayManager);
    QFETCH(TrayHost, host);
    QVERIFY(SystemTrayPresence::hostFor(watcherOwner, trayManager) == host);
}

void TestStatusItem::tellsTraysItsIconAndMenu()
{
    FakeWatcher watcher;
    StatusItem item(plainIcon(QColor(0x11, 0x22, 0x33)));
    item.show();
    QTRY_VERIFY(!watcher.registered.isEmpty());

    const QDBusMessage reply =
        callItem(QStringLiteral("/StatusNotifierItem"), "org.freedesktop.DBus.Properties",
                 QStringLiteral("GetAll"), {QStringLiteral("org.kde.StatusNotifierItem")});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    QCOMPARE(properties.value("Title").toString(), QStringLiteral("Velmora"));
    QCOMPARE(properties.value("Status").toString(), QStringLiteral("Active"));
    // Some trays take a missing ItemIsMenu for true, and then open the menu on a left click.
    QCOMPARE(properties.value("ItemIsMenu"), QVariant(false));
    QCOMPARE(qdbus_cast<QDBusObjectPath>(properties.value("Menu")).path(),
             QStringLiteral("/MenuBar"));

    // Each size, its pixels as alpha, red, green, blue bytes.
    const auto pixmaps = qdbus_cast<QList<DBusImage>>(properties.value("IconPixmap"));
    QCOMPARE(pixmaps.size(), 2);
    for (const DBusImage &image : pixmaps) {
        QVERIFY(image.width == 16 || image.width == 32);
        QCOMPARE(image.height, image.width);
        QCOMPARE(image.pixels.size(), image.width * image.height * 4);
        QCOMPARE(image.pixels.left(4), QByteArray("\xff\x11\x22\x33"));
    }
}

void TestStatusItem::clickPlacesTheAnchor_data()
{
    QTest::addColumn<QPoint>("sent");
    QTest::addColumn<QPoint>("anchored");

    // The offscreen screen: 800 × 600 device pixels, 400 × 300 points.
    QTest::newRow("device pixels to points") << QPoint(700, 40) << QPoint(350, 20);
    QTest::newRow("no position: the pointer") << QPoint(0, 0) << QPoint(123, 45);
    QTest::newRow("off every screen: as sent") << QPoint(5000, 40) << QPoint(5000, 40);
}

void TestStatusItem::clickPlacesTheAnchor()
{
    QFETCH(QPoint, sent);
    QFETCH(QPoint, anchored);
    FakeWatcher watcher;
    StatusItem item(plainIcon(Qt::red));
    item.show();
    QTRY_VERIFY(!watcher.registered.isEmpty());
    QCursor::setPos(123, 45);
    QCOMPARE(item.anchor(), QRect());

    QSignalSpy clicks(&item, &StatusItem::clicked);
    const QDBusMessage reply = callItem(QStringLiteral("/StatusNotifierItem"),
                                        QStringLiteral("org.kde.StatusNotifierItem"),
                                        QStringLiteral("Activate"), {sent.x(), sent.y()});
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    QTRY_COMPARE(clicks.size(), 1);
    QCOMPARE(item.anchor(), QRect(anchored, QSize(1, 1)));
}

// A tray that cannot draw menus has ours shown where it says, filled anew.
void TestStatusItem::menuAtTheTraysPosition()
{
    FakeWatcher watcher;
    StatusItem item(plainIcon(Qt::red));
    QMenu *shown = nullptr;
    item.setMenuFiller([&](QMenu *menu) {
        shown = menu;
        menu->addAction(QStringLiteral("New Note"));
    });
    item.show();
    QTRY_VERIFY(!watcher.registered.isEmpty());
    shown = nullptr;

    const QDBusMessage reply = callItem(QStringLiteral("/StatusNotifierItem"),
                                        QStringLiteral("org.kde.StatusNotifierItem"),
                                        QStringLiteral("ContextMenu"), {200, 100});
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    QTRY_VERIFY(shown && shown->isVisible());
    QCOMPARE(shown->geometry().topLeft(), QPoint(100, 50));
    shown->hide();
}

// The menu's rows and their states, kept fresh by the tray's "about to show", and a click on a row.
void TestStatusItem::menuAsTheTrayDrawsIt()
{
    FakeWatcher watcher;
    StatusItem item(plainIcon(Qt::red));
    QAction newNote(QStringLiteral("&New Note"));
    newNote.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    QAction scan(QStringLiteral("Scan_Text"));
    scan.setEnabled(false);
    QAction startAtLogin(QStringLiteral("Start at Login"));
    startAtLogin.setCheckable(true);
    bool startsAtLogin = false;
    item.setMenuFiller([&](QMenu *menu) {
        startAtLogin.setChecked(startsAtLogin);
        menu->addAction(&newNote);
        menu->addAction(&scan);
        menu->addSeparator();
        menu->addAction(&startAtLogin);
    });
    item.show();
    QTRY_VERIFY(!watcher.registered.isEmpty());

    // The tray may read the menu before it ever opens.
    QStringList order;
    QMap<QString, DBusMenuLayoutItem> rows = menuRows(&order);
    QCOMPARE(order, (QStringList{"_New Note", "Scan__Text", "-", "Start at Login"}));
    QCOMPARE(qdbus_cast<QList<QStringList>>(rows["_New Note"].properties.value("shortcut")),
             (QList<QStringList>{{"Control", "Shift", "N"}}));
    QCOMPARE(rows["Scan__Text"].properties.value("enabled"), QVariant(false));
    QCOMPARE(rows["Start at Login"].properties.value("toggle-type"), QVariant("checkmark"));
    QCOMPARE(rows["Start at Login"].properties.value("toggle-state"), QVariant(0));
    const int newNoteId = rows["_New Note"].id;

    // Opened again with the same rows: nothing to fetch anew.
    QDBusReply<bool> needsUpdate = callMenu(QStringLiteral("AboutToShow"), {0});
    QVERIFY(needsUpdate.isValid());
    QVERIFY(!needsUpdate.value());
    // The entry changed meanwhile: the tray fetches the rows again, and the row ids hold. Trays
    // that fetch only the layout's shape (GNOME's) are sent the changed row's properties.
    MenuSignals propertiesSent(QStringLiteral("ItemsPropertiesUpdated"));
    startsAtLogin = true;
    newNote.setShortcut({});
    needsUpdate = callMenu(QStringLiteral("AboutToShow"), {0});
    QVERIFY(needsUpdate.value());
    rows = menuRows();
    QCOMPARE(rows["Start at Login"].properties.value("toggle-state"), QVariant(1));
    QCOMPARE(rows["_New Note"].id, newNoteId);
    // Each row's properties as sent last, and the properties sent as gone.
    QMap<int, QVariantMap> updated;
    QMap<int, QStringList> removed;
    const auto collect = [&] {
        for (const QDBusMessage &message : std::as_const(propertiesSent.received)) {
            for (const auto &row : qdbus_cast<QList<DBusMenuItem>>(message.arguments().value(0)))
                updated.insert(row.id, row.properties);
            for (const auto &row :
                 qdbus_cast<QList<DBusMenuItemKeys>>(message.arguments().value(1)))
                removed[row.id] += row.names;
        }
        propertiesSent.received.clear();
        return updated.size() == 2;
    };
    QTRY_VERIFY(collect());
    QCOMPARE(updated.value(rows["Start at Login"].id).value("toggle-state"), QVariant(1));
    QCOMPARE(updated.value(newNoteId).value("label"), QVariant("_New Note"));
    QCOMPARE(removed, (QMap<int, QStringList>{{newNoteId, {"shortcut"}}}));

    // A click on a row: its action, once the tray has its answer; none on a disabled row.
    QSignalSpy newNotes(&newNote, &QAction::triggered);
    QSignalSpy scans(&scan, &QAction::triggered);
    // Some trays send clicks as a group of one.
    const DBusMenuEvent scanClick{rows["Scan__Text"].id, QStringLiteral("clicked"), QDBusVariant(0),
                                  0};
    const QDBusMessage groupReply = callMenu(
        QStringLiteral("EventGroup"), {QVariant::fromValue(QList<DBusMenuEvent>{scanClick})});
    QVERIFY2(groupReply.type() == QDBusMessage::ReplyMessage,
             qPrintable(groupReply.errorMessage()));
    QCOMPARE(callMenu(QStringLiteral("Event"), {newNoteId, QStringLiteral("clicked"),
                                                QVariant::fromValue(QDBusVariant(0)), 0u})
                 .type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(newNotes.size(), 1);
    QCOMPARE(scans.size(), 0);
    // A row the tray kept from an older menu is refused.
    QCOMPARE(callMenu(QStringLiteral("Event"),
                      {4242, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u})
                 .type(),
             QDBusMessage::ErrorMessage);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    TestStatusItem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StatusItem.moc"
