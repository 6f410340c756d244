/*
 * Wraps a store binding to one note field, chosen once in the constructor. Two flags separate the
 * directions: m_writing hides the binding's own writes from changedElsewhere, and m_applying drops
 * view edits while applyToView pushes the stored value into the view.
 */
#include "FieldBinding.h"

#include "NotesStore.h"

#include <QScopedValueRollback>

FieldBinding::FieldBinding(NotesStore &store, const QUuid &id, NoteField field, QObject *parent)
    : QObject(parent)
    , m_binding(field == NoteField::Title ? store.titleBinding(id) : store.textBinding(id))
    , m_id(id)
    , m_field(field)
{
    // Fires only for this note and field, and never while this binding's own write or replace is
    // under way.
    connect(&store, &NotesStore::noteEdited, this, [this](const QUuid &edited, NoteField field) {
        if (edited == m_id && field == m_field && !m_writing)
            emit changedElsewhere();
    });
}

void FieldBinding::write(const QString &value)
{
    // The edit comes from the view taking in the stored value, so it is dropped rather than
    // written back.
    if (m_applying)
        return;
    // Restored to its previous value when the scope ends, even if the write returns early.
    const QScopedValueRollback writing(m_writing, true);
    m_binding.write(value);
}

bool FieldBinding::replace(qsizetype position, qsizetype removed, QStringView inserted)
{
    // Reported as succeeded so the view keeps its change, which matches the stored value.
    if (m_applying)
        return true;
    const QScopedValueRollback writing(m_writing, true);
    return m_binding.replace(position, removed, inserted);
}

void FieldBinding::applyToView(const std::function<void(const QString &)> &show)
{
    const QScopedValueRollback applying(m_applying, true);
    show(m_binding.read());
}
