#pragma once

#include "Note.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class NoteSearchIndex;
class NotesStore;

// The quick switcher's model: what the user typed, which result row is highlighted, and the notes
// that match. It keeps no results: every read of filtered(), move() and commit() looks at the
// store's notes as they are at that moment. Main thread only.
class QuickSwitcherState : public QObject {
    Q_OBJECT

public:
    // `index` must be an index of `store`.
    QuickSwitcherState(NotesStore &store, NoteSearchIndex &index, QObject *parent = nullptr);

    // The search text exactly as typed.
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    // The highlighted row of filtered(). Nothing keeps it in range: move() and commit() cope with
    // any value.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // Copies of the store's notes that match the query, in store order: the title contains the
    // normalised query, or else the text does. A query that normalises to nothing lists every note.
    QList<Note> filtered() const;
    // Moves the highlight by `offset` rows, wrapping around the ends of filtered(); does nothing
    // when nothing matches. A highlight left outside the list is brought back by the same
    // remainder, which keeps the sign of a negative sum.
    void move(int offset);
    // The id of the highlighted note, or none when the highlight is outside filtered().
    std::optional<QUuid> commit() const;

    // The query as it is compared: spaces and tabs (Unicode space separators and U+0009) trimmed
    // from both ends, line breaks and inner spaces kept, then in NoteSearchIndex::comparable form.
    static QString normaliseQuery(const QString &query);

signals:
    void queryChanged();
    void selectedIndexChanged();

private:
    NotesStore &m_store;
    NoteSearchIndex &m_index;
    QString m_query;
    int m_selectedIndex = 0;
};
