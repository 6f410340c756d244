#pragma once

#include "DBusTrayTypes.h"

#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

// A flat QMenu served on D-Bus as com.canonical.dbusmenu, for trays that draw an item's menu
// themselves. Each action is a row with an id of its own for as long as it lives. A
// tray about to open the menu makes it emit aboutToShow(), so menus that fill themselves then
// stay fresh; whenever the rows change, trays are told to fetch the layout again, and the rows
// whose properties changed are sent, for trays that fetch only the layout's shape (GNOME's). A
// menu filled anew with the same rows is no change.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenuExporter(QMenu *menu, QObject *parent = nullptr);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // The interface's methods, called by the tray.
public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                DBusMenuLayoutItem &layout);
    Q_SCRIPTABLE QList<DBusMenuItem> GetGroupProperties(const QList<int> &ids,
                                                        const QStringList &propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name);
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<DBusMenuEvent> &events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<DBusMenuItem> &updatedProps,
                                             const QList<DBusMenuItemKeys> &removedProps);
    // The tray tells that it shows the menu, and that it closed it again.
    void opened();
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int idOf(QAction *action);
    QAction *actionOf(int id) const;
    QVariantMap propertiesOf(QAction *action, const QStringList &names) const;
    QVariantMap rootProperties(const QStringList &names) const;
    DBusMenuLayoutItem rootItem(const QStringList &propertyNames);
    QVariantList rows();
    bool activate(int id, const QString &eventId);
    void layoutChanged();
    void sendChangedProperties();

    QPointer<QMenu> m_menu;
    QHash<QAction *, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    bool m_updateScheduled = false;
    bool m_layoutChanged = false;
    // Each row's properties as trays were last told them.
    QHash<int, QVariantMap> m_sentProperties;
};
