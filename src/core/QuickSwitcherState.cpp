/*
 * Keeps the quick switcher's rows in step with its query and with the store. setQuery searches at
 * once, while each notesChanged only starts a zero-interval single-shot timer, so several changes
 * before the event loop turns lead to one searchAgain. searchAgain remembers the highlighted
 * note's id and replaces the rows with filtered(). It then puts the highlight back on that note
 * or, when the note is gone, clamps the old index to the last row.
 */
#include "QuickSwitcherState.h"

#include "NoteSearchIndex.h"
#include "NotesStore.h"

#include <algorithm>

namespace {

bool isSpaceOrTab(QChar c)
{
    // A tab has the Control category, not Separator_Space, so it is tested separately.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QuickSwitcherState::QuickSwitcherState(NotesStore &store, NoteSearchIndex &index, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_index(index)
    , m_rows(filtered())
{
    m_storeChanged.setSingleShot(true);
    m_storeChanged.setInterval(0);
    connect(&m_storeChanged, &QTimer::timeout, this, &QuickSwitcherState::searchAgain);
    connect(&m_store, &NotesStore::notesChanged, &m_storeChanged, qOverload<>(&QTimer::start));
}

void QuickSwitcherState::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    searchAgain();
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
    const qsizetype count = m_rows.size();
    if (count == 0)
        return;
    // Adding count keeps most sums non-negative. With 3 rows, index 0 and offset -1 give 2, and
    // index 10 with offset -1 gives 12 % 3 = 0.
    setSelectedIndex(int((qsizetype(m_selectedIndex) + offset + count) % count));
}

std::optional<QUuid> QuickSwitcherState::commit() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_rows.size())
        return std::nullopt;
    return m_rows.at(m_selectedIndex).id;
}

void QuickSwitcherState::searchAgain()
{
    // Stopping the timer drops a pending store-change search that this one already covers.
    m_storeChanged.stop();
    const bool highlighted = m_selectedIndex >= 0 && m_selectedIndex < m_rows.size();
    const QUuid id = highlighted ? m_rows.at(m_selectedIndex).id : QUuid();
    m_rows = filtered();
    const int previous = m_selectedIndex;
    if (highlighted) {
        const auto kept = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                       [&id](const Note &note) { return note.id == id; });
        // A highlighted note that left the list hands the highlight to the row now in its place.
        if (kept != m_rows.cend())
            m_selectedIndex = int(kept - m_rows.cbegin());
        else
            m_selectedIndex =
                int(std::min<qsizetype>(previous, std::max<qsizetype>(m_rows.size() - 1, 0)));
    }
    emit rowsChanged();
    if (m_selectedIndex != previous)
        emit selectedIndexChanged();
}

QString QuickSwitcherState::normaliseQuery(const QString &query)
{
    qsizetype begin = 0;
    // Trimmed by hand because QString::trimmed would also strip line breaks, which the query
    // keeps.
    qsizetype end = query.size();
    while (begin < end && isSpaceOrTab(query.at(begin)))
        ++begin;
    while (end > begin && isSpaceOrTab(query.at(end - 1)))
        --end;
    return NoteSearchIndex::comparable(query.sliced(begin, end - begin));
}
