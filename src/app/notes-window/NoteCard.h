#pragma once

#include <QUuid>
#include <QWidget>

class CommandTable;
class NotesStore;
class NoteView;

// The rounded card under the tabs that shows the selected note, or nothing when no note is
// selected. Selecting another note puts a new note view in, so no editing state (selection, undo
// history) carries over from one note to the next.
class NoteCard : public QWidget {
    Q_OBJECT

public:
    NoteCard(NotesStore &store, const CommandTable &commands, QWidget *parent = nullptr);

    // The view of the selected note, or nullptr.
    NoteView *noteView() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showSelectedNote();

    NotesStore &m_store;
    const CommandTable &m_commands;
    NoteView *m_view = nullptr;
};
