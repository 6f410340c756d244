#pragma once

#include "Note.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class NoteSearchIndex;
class NotesStore;

// The quick switcher's model: what the user typed, the rows it shows (the notes that matched at
// the last search) and which row is highlighted. The rows follow a new query at once and every
// change of the store's notes on the next turn of the event loop, so that a burst of changes is
// searched once and no search runs in the middle of a change; the highlight stays on its note
// while that note is still listed. move() and commit() act on the rows, so that a pick gives the
// note the user sees. Main thread only.
class QuickSwitcherState : public QObject {
    Q_OBJECT

public:
    // `index` must be an index of `store`.
    QuickSwitcherState(NotesStore &store, NoteSearchIndex &index, QObject *parent = nullptr);

    // The search text exactly as typed.
    const QString &query() const { return m_query; }
    // Searches again at once.
    void setQuery(const QString &query);
    // The highlighted row. When the rows change it follows its note, or stays in the list when its
    // note left; nothing else keeps it in range: move() and commit() cope with any value.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // Copies of the notes that matched the query at the last search, in store order.
    const QList<Note> &rows() const { return m_rows; }
    // Copies of the store's notes that match the query now, in store order: the title contains
    // the normalised query, or else the text does. A query that normalises to nothing lists every
    // note.
    QList<Note> filtered() const;
    // Moves the highlight by `offset` rows, wrapping around the ends of rows(); does nothing when
    // there is no row. A highlight left outside the list is brought back by the same remainder,
    // which keeps the sign of a negative sum.
    void move(int offset);
    // The id of the highlighted row's note, or none when the highlight is outside rows().
    std::optional<QUuid> commit() const;

    // The query as it is compared: spaces and tabs (Unicode space separators and U+0009) trimmed
    // from both ends, line breaks and inner spaces kept, then in NoteSearchIndex::comparable form.
    static QString normaliseQuery(const QString &query);

signals:
    void queryChanged();
    void selectedIndexChanged();
    // The rows were searched again; selectedIndex() may have moved with its note (announced after
    // this).
    void rowsChanged();

private:
    void searchAgain();

    NotesStore &m_store;
    NoteSearchIndex &m_index;
    QString m_query;
    int m_selectedIndex = 0;
    QList<Note> m_rows;
    // Started by a change of the store's notes, searches again when the event loop turns.
    QTimer m_storeChanged;
};
