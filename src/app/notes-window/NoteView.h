#pragma once

#include "FieldBinding.h"
#include "Note.h"

#include <QUuid>
#include <QWidget>

class CommandTable;
class FindBar;
class NoteTextEditor;
class NotesStore;
class QLineEdit;

// One note in the notes window: its title in a single-line field, a divider, and the body editor
// filling the rest. The title and the find bar are laid out in the body's writing direction. The
// view stays with the note it was made for; showing another note takes a new view.
class NoteView : public QWidget {
    Q_OBJECT

public:
    NoteView(const QUuid &noteID, NotesStore &store, const CommandTable &commands,
             QWidget *parent = nullptr);

    const QUuid &noteID() const { return m_noteID; }
    NoteTextEditor *editor() const { return m_editor; }
    QLineEdit *titleField() const { return m_title; }
    FindBar *findBar() const { return m_findBar; }

private:
    void takeStoredTitle();
    void followDirection(Qt::LayoutDirection direction);

    QUuid m_noteID;
    FieldBinding m_titleBinding;
    QLineEdit *m_title;
    NoteTextEditor *m_editor;
    FindBar *m_findBar;
};
