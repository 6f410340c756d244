#include "TextBinding.h"

#include "NotesStore.h"

TextBinding::TextBinding(NotesStore *store, QUuid id, NoteField field)
    : m_store(store)
    , m_id(id)
    , m_field(field)
{}

QString TextBinding::read() const
{
    if (!m_store)
        return {};
    const Note *note = m_store->find(m_id);
    if (!note)
        return {};
    return m_field == NoteField::Title ? note->title : note->text;
}

qsizetype TextBinding::length() const
{
    return m_store ? m_store->textLength(m_id, m_field) : 0;
}

void TextBinding::write(const QString &value) const
{
    if (m_store)
        m_store->setText(m_id, m_field, value);
}

bool TextBinding::replace(qsizetype position, qsizetype removed, QStringView inserted) const
{
    return m_store && m_store->replaceText(m_id, m_field, position, removed, inserted);
}
