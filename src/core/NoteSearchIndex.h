#pragma once

#include "Note.h"

#include <QList>
#include <QObject>
#include <QSet>

class NotesStore;

// What matching needs of every note, kept beside the store's notes: its title and text in the
// form they are compared in (see comparable()). Built at the first search, not before, since it
// can take about as much memory as the notes; after that an entry is recomputed only at the next
// search after its note changed, so typing into a long note costs nothing here per keystroke.
// Main thread only, like the store.
class NoteSearchIndex : public QObject {
    Q_OBJECT

public:
    explicit NoteSearchIndex(NotesStore &store, QObject *parent = nullptr);

    // The store's notes, in store order, whose title contains `normalisedQuery`, or failing that
    // whose text does. The query must already be in the compared form; the empty query matches
    // every note.
    QList<Note> matching(const QString &normalisedQuery);

    // The form in which titles, texts and queries are compared: lower-cased with the Unicode
    // default (full, locale-independent) mapping, then in NFC, so that canonically equivalent
    // spellings compare equal. Text already in that form is shared, not copied.
    static QString comparable(const QString &text);

private:
    struct Entry {
        QUuid id;
        QString title;
        QString text;
    };

    void bringUpToDate(const QList<Note> &notes);

    NotesStore &m_store;
    // In store order once built; an entry whose id differs from its note's is recomputed.
    QList<Entry> m_entries;
    // Notes added or whose title or text changed since the last search.
    QSet<QUuid> m_stale;
};
