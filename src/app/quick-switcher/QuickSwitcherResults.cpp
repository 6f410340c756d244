/*
 * Serves the current search's notes to a list view row by row: setNotes swaps the whole list and
 * the highlighted row in one model reset, while setActiveRow refreshes only the rows whose
 * highlight changed. data derives every role from the note on request through the static row
 * helpers, so titles, previews and directions are worked out only for rows the view asks for.
 */
#include "QuickSwitcherResults.h"

#include "WritingDirection.h"

namespace {
// Enough of a long text for one line; the rest would be cut off anyway.
constexpr qsizetype previewLength = 400;
} // namespace

void QuickSwitcherResults::setNotes(QList<Note> notes, int activeRow)
{
    // The reset brackets both assignments so views see the new rows and highlight together; an
    // out-of-range activeRow is kept as given and simply matches no row.
    beginResetModel();
    m_notes = std::move(notes);
    m_activeRow = activeRow;
    endResetModel();
}

void QuickSwitcherResults::setActiveRow(int row)
{
    // Moving from row 2 to row 3 signals row 2, then row 3; an old or new row outside the list,
    // such as -1, is skipped.
    const int previous = std::exchange(m_activeRow, row);
    for (const int changed : {previous, row}) {
        if (changed >= 0 && changed < m_notes.size())
            emit dataChanged(index(changed), index(changed), {ActiveRole});
    }
}

int QuickSwitcherResults::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_notes.size());
}

QVariant QuickSwitcherResults::data(const QModelIndex &index, int role) const
{
    // A stale index past the end of a shorter list yields an empty QVariant instead of reading out
    // of range.
    if (!index.isValid() || index.row() >= m_notes.size())
        return {};
    const Note &note = m_notes.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return rowTitle(note);
    case PreviewRole:
        return rowPreview(note);
    case ActiveRole:
        return index.row() == m_activeRow;
    case TitleDirectionRole:
        return QVariant::fromValue(rowTitleDirection(note));
    case PreviewDirectionRole:
        return QVariant::fromValue(rowPreviewDirection(note));
    default:
        return {};
    }
}

QString QuickSwitcherResults::rowTitle(const Note &note)
{
    return displayTitle(note.title);
}

QString QuickSwitcherResults::rowPreview(const Note &note)
{
    // Trimmed before the cut, so leading space does not use up the 400 characters.
    QString preview = QStringView(note.text).trimmed().left(previewLength).toString();
    // Line feeds inside the cut become spaces so the preview draws on a single line.
    preview.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return preview;
}

Qt::LayoutDirection QuickSwitcherResults::rowTitleDirection(const Note &note)
{
    // A title with a decisive letter sets its own direction; otherwise it takes the body's
    // direction, the value rowPreviewDirection returns.
    return WritingDirection::firstDecisive(note.title)
        .value_or(WritingDirection::effective(note.direction, note.text));
}

Qt::LayoutDirection QuickSwitcherResults::rowPreviewDirection(const Note &note)
{
    return WritingDirection::effective(note.direction, note.text);
}
