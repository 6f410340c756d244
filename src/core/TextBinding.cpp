/*
 * Forwards every read and edit of one note field to the store, answering empty, zero or false
 * instead once the store pointer is null.
 */
#include "TextBinding.h"

#include "NotesStore.h"

TextBinding::TextBinding(NotesStore *store, QUuid id, NoteField field)
    : m_store(store)
    , m_id(id)
    , m_field(field)
{}

QString TextBinding::read() const
{
    return m_store ? m_store->fieldText(m_id, m_field) : QString();
}

qsizetype TextBinding::length() const
{
    return m_store ? m_store->fieldLength(m_id, m_field) : 0;
}

void TextBinding::write(const QString &value) const
{
    if (m_store)
        m_store->setFieldText(m_id, m_field, value);
}

bool TextBinding::replace(qsizetype position, qsizetype removed, QStringView inserted) const
{
    // With no store, the && means replaceFieldText is never called and the result is false.
    return m_store && m_store->replaceFieldText(m_id, m_field, position, removed, inserted);
}
