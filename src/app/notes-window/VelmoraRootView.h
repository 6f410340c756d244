#pragma once

#include <QWidget>

class CommandTable;
class NoteCard;
class NotesAutosave;
class NotesStore;

// The content of the notes window: the tab bar, a divider, and the selected note on a rounded
// card.
class VelmoraRootView : public QWidget {
    Q_OBJECT

public:
    VelmoraRootView(NotesStore &store, NotesAutosave &autosave, const CommandTable &commands,
                    QWidget *parent = nullptr);

    NoteCard *noteCard() const { return m_card; }

private:
    NoteCard *m_card;
};
