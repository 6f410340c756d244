#include "QuickSwitcherState.h"

#include "NoteSearchIndex.h"
#include "NotesStore.h"

namespace {

bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QuickSwitcherState::QuickSwitcherState(NotesStore &store, NoteSearchIndex &index, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_index(index)
{}

void QuickSwitcherState::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
}

void QuickSwitcherState::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QList<Note> QuickSwitcherState::filtered() const
{
    const QString normalised = normaliseQuery(m_query);
    // Listing every note needs no index: an open palette with nothing typed does not build it.
    return normalised.isEmpty() ? m_store.notes() : m_index.matching(normalised);
}

void QuickSwitcherState::move(int offset)
{
    const qsizetype count = filtered().size();
    if (count == 0)
        return;
    setSelectedIndex(int((qsizetype(m_selectedIndex) + offset + count) % count));
}

std::optional<QUuid> QuickSwitcherState::commit() const
{
    const QList<Note> notes = filtered();
    if (m_selectedIndex < 0 || m_selectedIndex >= notes.size())
        return std::nullopt;
    return notes.at(m_selectedIndex).id;
}

QString QuickSwitcherState::normaliseQuery(const QString &query)
{
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && isSpaceOrTab(query.at(begin)))
        ++begin;
    while (end > begin && isSpaceOrTab(query.at(end - 1)))
        --end;
    return NoteSearchIndex::comparable(query.sliced(begin, end - begin));
}
