#pragma once

#include "FieldBinding.h"
#include "Note.h"

#include <QPlainTextEdit>

#include <optional>

class CommandTable;
class NotesStore;
class ParagraphDirectionLayout;
class QMenu;

// The body editor of one note: plain text, undoable, bound both ways to the note's text in the
// store, and laid out in the note's writing direction: in automatic mode each line in its own, the
// note's serving the lines without a letter of a fixed direction. Every edit reaches the store as
// the exact change made, so a keystroke costs the same in a short note and in a long one.
class NoteTextEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    // The editor of note `noteID`'s text, laid out in `directionMode`. A change of the text made
    // elsewhere replaces the editor's text, keeping the selection as far as the new text reaches.
    // Its menu offers the writing-direction `commands`.
    NoteTextEditor(NotesStore &store, const QUuid &noteID, NoteDirection directionMode,
                   const CommandTable &commands, QWidget *parent = nullptr);

    // Restyles for a new direction mode.
    void setDirectionMode(NoteDirection directionMode);

    // Puts the effective direction onto every paragraph, the text typed next and the caret; in
    // automatic mode only onto the paragraphs without a strong letter, the others taking their
    // own. Does nothing unless the direction differs from the last one applied or `forceRelayout`
    // is set. Adds nothing to the undo history and keeps the selection.
    void applyDirection(bool forceRelayout);

    // The direction last applied; empty before the first.
    std::optional<Qt::LayoutDirection> appliedDirection() const { return m_appliedDirection; }
    // The editor's text as the note stores it, every character as typed.
    QString noteText() const;

protected:
    // The standard editing menu, followed by the window's writing-direction commands with the
    // note's mode checked.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The arrow keys move the caret the way its line is shown.
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // The effective direction changed and was applied.
    void directionApplied(Qt::LayoutDirection direction);

private:
    void contentsChanged(int position, int charsRemoved, int charsAdded);
    void takeStoredText();
    void replaceText(const QString &text);
    void addDirectionMenu(QMenu *menu) const;
    Qt::LayoutDirection effectiveDirection() const;
    bool shownAgainstItsText(const QTextBlock &block) const;

    const CommandTable &m_commands;
    ParagraphDirectionLayout *m_layout;
    FieldBinding m_text;
    NoteDirection m_directionMode;
    std::optional<Qt::LayoutDirection> m_appliedDirection;
    // The store holds exactly the document's characters, so an edit can be passed on as the range
    // it changed; false while the stored text has characters the document turned into paragraph
    // breaks (carriage returns, for instance).
    bool m_inStep = true;
};
