/*
 * Shows a QMenu over D-Bus in the dbusmenu protocol, so that a tray can draw it and send clicks
 * back. The root row has id 0. Each action gets a row id from idOf that it keeps for life, but
 * actionOf answers only for actions still in the menu. The getters build rows from the actions'
 * live state through propertiesOf. The event filter on the menu gathers the changes of one
 * event-loop turn into a single LayoutUpdated with a new revision, preceded by
 * ItemsPropertiesUpdated when rows differ from those last recorded.
 */
#include "DBusMenuExporter.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

// Trays mark the access key with an underscore, and show a doubled one as one.
QString trayLabel(const QString &text)
{
    // Qt marks the access key with & and writes a literal one as &&: "&Open_File" becomes
    // "_Open__File", "A && B" becomes "A & B".
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                label += text.at(++i);
            else
                label += u'_';
        } else {
            label += c;
        }
    }
    return label;
}

// A key sequence as trays spell it: one list per chord, the modifiers first.
QList<QStringList> trayShortcut(const QKeySequence &sequence)
{
    // Ctrl+Shift+S gives [["Control", "Shift", "S"]]; a sequence of two chords gives two lists.
    QList<QStringList> chords;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList keys;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            keys << QStringLiteral("Control");
        if (modifiers & Qt::AltModifier)
            keys << QStringLiteral("Alt");
        if (modifiers & Qt::ShiftModifier)
            keys << QStringLiteral("Shift");
        if (modifiers & Qt::MetaModifier)
            keys << QStringLiteral("Super");
        keys << QKeySequence(combination.key()).toString(QKeySequence::PortableText);
        chords << keys;
    }
    return chords;
}

// The error name sent back for an id that names no row of the menu.
const QString unknownId = QStringLiteral("com.canonical.dbusmenu.Error.UnknownId");

} // namespace

DBusMenuExporter::DBusMenuExporter(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
    registerDBusTrayTypes();
    // The menu's action events announce layout changes through eventFilter.
    menu->installEventFilter(this);
}

QString DBusMenuExporter::textDirection() const
{
    // Trays lay out the menu in the application's direction.
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout)
{
    // Depth 0 asks for the root alone; any other depth gets the same single level of rows, which
    // have no children.
    if (parentId == 0) {
        layout = rootItem(propertyNames);
        if (recursionDepth == 0)
            layout.children.clear();
    } else if (QAction *action = actionOf(parentId)) {
        layout = {parentId, propertiesOf(action, propertyNames), {}};
    } else {
        // The caller receives this error in place of the values.
        sendErrorReply(unknownId, QStringLiteral("The menu has no row %1").arg(parentId));
    }
    // The revision of the last LayoutUpdated, so a tray can tell whether its copy is current.
    return m_revision;
}

QList<DBusMenuItem> DBusMenuExporter::GetGroupProperties(const QList<int> &ids,
                                                         const QStringList &propertyNames)
{
    QList<DBusMenuItem> items;
    for (const int id : ids) {
        // Unknown ids are skipped, so one stale id does not fail the whole call.
        if (id == 0)
            items.append({0, rootProperties(propertyNames)});
        else if (QAction *action = actionOf(id))
            items.append({id, propertiesOf(action, propertyNames)});
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    QAction *action = actionOf(id);
    if (!action) {
        sendErrorReply(unknownId, QStringLiteral("The menu has no row %1").arg(id));
        return {};
    }
    // Asked for one name, propertiesOf gives nothing for a property at its default, and the reply
    // is then an empty variant.
    return QDBusVariant(propertiesOf(action, {name}).value(name));
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    if (!activate(id, eventId))
        sendErrorReply(unknownId, QStringLiteral("The menu has no row %1").arg(id));
}

QList<int> DBusMenuExporter::EventGroup(const QList<DBusMenuEvent> &events)
{
    QList<int> unknownIds;
    // Failures are answered per id in the returned list, not as one error for the batch.
    for (const DBusMenuEvent &event : events) {
        if (!activate(event.id, event.eventId))
            unknownIds.append(event.id);
    }
    return unknownIds;
}

bool DBusMenuExporter::AboutToShow(int id)
{
    // Only the root opens; rows are never submenus.
    if (id != 0 || !m_menu)
        return false;
    const QVariantList before = rows();
    emit m_menu->aboutToShow();
    // A handler that rebuilds the same rows leaves nothing changed. Clearing the flag then also
    // cancels the LayoutUpdated that layoutChanged scheduled, and false tells the tray not to
    // fetch the layout.
    if (rows() == before)
        m_layoutChanged = false;
    return m_layoutChanged;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    QList<int> needUpdate;
    for (const int id : ids) {
        // Existing row ids other than 0 go to AboutToShow, which answers false for them.
        if (id != 0 && !actionOf(id))
            idErrors.append(id);
        else if (AboutToShow(id))
            needUpdate.append(id);
    }
    return needUpdate;
}

bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionRemoved:
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
        // Adding, removing or changing any action schedules an update; the event still goes on to
        // the menu.
        layoutChanged();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

int DBusMenuExporter::idOf(QAction *action)
{
    const auto found = m_ids.constFind(action);
    if (found != m_ids.constEnd())
        return *found;
    // An action keeps its id while it lives, also through a menu emptied and filled again.
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // Both maps forget a destroyed action, so actionOf never returns a dead pointer. A new action
    // at the same address gets a fresh id.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
    });
    return id;
}

QAction *DBusMenuExporter::actionOf(int id) const
{
    QAction *action = m_actions.value(id);
    // An action taken out of the menu but still alive keeps its id, yet reads as unknown until it
    // is back.
    return action && m_menu && m_menu->actions().contains(action) ? action : nullptr;
}

QVariantMap DBusMenuExporter::propertiesOf(QAction *action, const QStringList &names) const
{
    // Trays take a missing property as its default: a visible, enabled, ordinary row.
    QVariantMap properties;
    // A separator carries only its type and, when hidden, its visibility.
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), trayLabel(action->text()));
        if (!action->isEnabled())
            properties.insert(QStringLiteral("enabled"), false);
        if (action->isCheckable()) {
            // A checkable action in an exclusive group shows as a radio button; its state is 1
            // when checked, 0 when not.
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            properties.insert(QStringLiteral("toggle-type"),
                              radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        if (!action->shortcut().isEmpty())
            properties.insert(QStringLiteral("shortcut"),
                              QVariant::fromValue(trayShortcut(action->shortcut())));
    }
    if (!action->isVisible())
        properties.insert(QStringLiteral("visible"), false);
    // An empty list of names asks for every property.
    if (names.isEmpty())
        return properties;
    QVariantMap asked;
    for (const QString &name : names) {
        // An asked name at its default is left out, just as in the full list.
        if (properties.contains(name))
            asked.insert(name, properties.value(name));
    }
    return asked;
}

QVariantMap DBusMenuExporter::rootProperties(const QStringList &names) const
{
    // The root's one property tells trays that its rows form a submenu.
    if (!names.isEmpty() && !names.contains(QStringLiteral("children-display")))
        return {};
    return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
}

DBusMenuLayoutItem DBusMenuExporter::rootItem(const QStringList &propertyNames)
{
    DBusMenuLayoutItem root{0, rootProperties(propertyNames), {}};
    if (!m_menu)
        return root;
    // Actions seen here for the first time get their ids now.
    for (QAction *action : m_menu->actions())
        root.children.append({idOf(action), propertiesOf(action, propertyNames), {}});
    return root;
}

// The rows as trays see them, but for separators, which are alike whatever their ids.
QVariantList DBusMenuExporter::rows()
{
    QVariantList rows;
    if (!m_menu)
        return rows;
    for (QAction *action : m_menu->actions()) {
        // Rows alternate id and properties, so equal lists mean the same rows in the same state.
        rows << (action->isSeparator() ? 0 : idOf(action));
        rows << propertiesOf(action, {});
    }
    return rows;
}

bool DBusMenuExporter::activate(int id, const QString &eventId)
{
    if (id == 0) {
        // The root's opened and closed events become signals; any other event on it still
        // succeeds.
        if (eventId == QStringLiteral("opened"))
            emit opened();
        else if (eventId == QStringLiteral("closed"))
            emit closed();
        return true;
    }
    QAction *action = actionOf(id);
    if (!action)
        return false;
    // A click on a disabled row does nothing, yet the event counts as delivered.
    if (eventId == QStringLiteral("clicked") && action->isEnabled()) {
        // After the reply: the command may open a window or a dialog of its own.
        QTimer::singleShot(0, action, &QAction::trigger);
    }
    return true;
}

// Trays fetch the layout again once told; changes made together are told once.
void DBusMenuExporter::layoutChanged()
{
    m_layoutChanged = true;
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_updateScheduled = false;
        // AboutToShow may have cleared the flag meanwhile; then nothing is sent.
        if (!std::exchange(m_layoutChanged, false))
            return;
        sendChangedProperties();
        // The revision is raised before the signal, so a GetLayout that follows returns the new
        // one.
        emit LayoutUpdated(++m_revision, 0);
    });
}

void DBusMenuExporter::sendChangedProperties()
{
    QList<DBusMenuItem> updated;
    QList<DBusMenuItemKeys> removed;
    QHash<int, QVariantMap> now;
    if (m_menu) {
        for (QAction *action : m_menu->actions()) {
            const int id = idOf(action);
            const QVariantMap properties = propertiesOf(action, {});
            now.insert(id, properties);
            const auto sent = m_sentProperties.constFind(id);
            // A row never recorded, as on the first update or for a new action, is left to the
            // layout update; an unchanged row is skipped.
            if (sent == m_sentProperties.constEnd() || *sent == properties)
                continue;
            updated.append({id, properties});
            QStringList gone;
            // A property that has returned to its default, such as "enabled" after a row is
            // enabled again, is listed as removed.
            for (auto property = sent->keyBegin(); property != sent->keyEnd(); ++property) {
                if (!properties.contains(*property))
                    gone.append(*property);
            }
            if (!gone.isEmpty())
                removed.append({id, gone});
        }
    }
    // Replaced whole, so rows that left the menu are forgotten.
    m_sentProperties = std::move(now);
    if (!updated.isEmpty() || !removed.isEmpty())
        emit ItemsPropertiesUpdated(updated, removed);
}
