/*
 * Shows one note as a borderless title line above a divider, a find bar and the body editor, all
 * bound to the note through NotesStore bindings. Typing in the title writes through the title
 * binding. The store's edit notifications for this note are copied back into the title or the
 * editor, except while this view is itself the writer. The title's layout direction tracks the
 * direction the editor reports through directionApplied.
 */
#include "NoteView.h"

#include "Divider.h"
#include "FindBar.h"
#include "NoteTextEditor.h"
#include "NotesStore.h"
#include "SingleLineValidator.h"
#include "SystemFont.h"

#include <QAction>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Point size of the title font.
constexpr qreal titlePoints = 14;

// Falls back to Auto when the store has no note for `id`.
NoteDirection directionOf(const NotesStore &store, const QUuid &id)
{
    const auto note = store.note(id);
    return note ? note->direction : NoteDirection::Auto;
}
} // namespace

// The find bar is built from m_editor, so this relies on m_editor being constructed before
// m_findBar.
NoteView::NoteView(const QUuid &noteID, NotesStore &store, QWidget *parent)
    : QWidget(parent)
    , m_noteID(noteID)
    , m_store(store)
    , m_titleBinding(store.titleBinding(noteID))
    , m_title(new QLineEdit(this))
    , m_editor(new NoteTextEditor(store.textBinding(noteID), directionOf(store, noteID), this))
    , m_findBar(new FindBar(m_editor, this))
{
    setObjectName(QStringLiteral("noteView"));
    m_title->setObjectName(QStringLiteral("noteTitle"));
    m_title->setPlaceholderText(QStringLiteral("Untitled"));
    m_title->setFrame(false);
    m_title->setFont(systemFont(titlePoints, QFont::DemiBold));
    // A transparent base lets the view's own background show through the frameless line edit.
    QPalette transparent = m_title->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    m_title->setPalette(transparent);
    // A title is one line: the window title and a file name are made from it.
    m_title->setValidator(new SingleLineValidator(m_title));
    m_title->setText(m_titleBinding.read());
    // Cursor at the start, so a long title shows its beginning rather than its end.
    m_title->setCursorPosition(0);
    // The title follows the direction the body is laid out in.
    layTitleOut(m_editor->appliedDirection().value_or(Qt::LeftToRight));
    connect(m_editor, &NoteTextEditor::directionApplied, this, &NoteView::layTitleOut);
    connect(m_title, &QLineEdit::textEdited, this, &NoteView::titleEdited);

    auto *find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // The shortcut fires only while focus is inside this view, so each note view opens its own
    // find bar.
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, m_findBar, &FindBar::open);
    addAction(find);

    auto *titleRow = new QVBoxLayout;
    titleRow->setContentsMargins(12, 10, 12, 6);
    titleRow->addWidget(m_title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addWidget(new Divider(1.0, this));
    layout->addWidget(m_findBar);
    // Stretch 1 gives the editor all the height the title, divider and find bar leave.
    layout->addWidget(m_editor, 1);
    // Focusing the view puts the keyboard in the editor.
    setFocusProxy(m_editor);

    connect(&store, &NotesStore::noteEdited, this, &NoteView::noteEdited);
}

// Notices for other notes are ignored. A title notice is skipped while titleEdited is writing;
// otherwise the text is replaced only when it differs, with the cursor clamped, e.g. cursor 10 and
// a new 4-character title give cursor 4. A text notice that the editor caused is skipped;
// otherwise it falls through and reloads the editor with the note's current direction, as a
// direction notice does.
void NoteView::noteEdited(const QUuid &id, NoteField field)
{
    if (id != m_noteID)
        return;
    switch (field) {
    case NoteField::Title:
        if (!m_writingTitle) {
            const QString title = m_titleBinding.read();
            if (title != m_title->text()) {
                const int cursor = m_title->cursorPosition();
                m_title->setText(title);
                m_title->setCursorPosition(std::min<int>(cursor, title.size()));
            }
        }
        break;
    case NoteField::Text:
        if (m_editor->isWritingToStore())
            break;
        [[fallthrough]];
    case NoteField::Direction:
        m_editor->updateFromNote(directionOf(m_store, m_noteID));
        break;
    }
}

void NoteView::layTitleOut(Qt::LayoutDirection direction)
{
    m_title->setLayoutDirection(direction);
    // A line edit aligns a left-to-right title (and its placeholder) by the text's own direction,
    // whatever the widget's: only a fixed side moves it.
    m_title->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                          (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

// The flag is set only for the duration of the write, so a title notice raised during it does not
// reset the text and cursor being typed.
void NoteView::titleEdited(const QString &title)
{
    m_writingTitle = true;
    m_titleBinding.write(title);
    m_writingTitle = false;
}
