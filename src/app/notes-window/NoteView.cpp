/*
 * Builds one note's view: a transparent title field bound to the note's title, a divider, the find
 * bar (hidden at first) and the body editor taking the spare height. The editor is made before the
 * find bar it is handed, so the members' declared order matters. The editor's applied direction
 * reaches the title and find bar through followDirection. Title edits go to the store through the
 * binding, and changes made elsewhere come back through takeStoredTitle.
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
constexpr qreal titlePoints = 14;

// Falls back to automatic when the store has no note with this id.
NoteDirection directionOf(const NotesStore &store, const QUuid &id)
{
    const auto note = store.note(id);
    return note ? note->direction : NoteDirection::Auto;
}
} // namespace

NoteView::NoteView(const QUuid &noteID, NotesStore &store, const CommandTable &commands,
                   QWidget *parent)
    : QWidget(parent)
    , m_noteID(noteID)
    , m_titleBinding(store, noteID, NoteField::Title)
    , m_title(new QLineEdit(this))
    , m_editor(new NoteTextEditor(store, noteID, directionOf(store, noteID), commands, this))
    , m_findBar(new FindBar(m_editor, this))
{
    setObjectName(QStringLiteral("noteView"));
    m_title->setObjectName(QStringLiteral("noteTitle"));
    m_title->setPlaceholderText(tr("Untitled"));
    m_title->setFrame(false);
    m_title->setFont(systemFont(titlePoints, QFont::DemiBold));
    QPalette transparent = m_title->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    m_title->setPalette(transparent);
    // A title is one line: the window title and a file name are made from it.
    m_title->setValidator(new SingleLineValidator(m_title));
    m_title->setText(m_titleBinding.read());
    // setText leaves the cursor at the end; moving it to 0 shows a long title from its start.
    m_title->setCursorPosition(0);
    // The title and the find bar follow the note's direction.
    followDirection(m_editor->appliedDirection().value_or(Qt::LeftToRight));
    connect(m_editor, &NoteTextEditor::directionApplied, this, &NoteView::followDirection);
    connect(m_title, &QLineEdit::textEdited, &m_titleBinding, &FieldBinding::write);
    connect(&m_titleBinding, &FieldBinding::changedElsewhere, this, &NoteView::takeStoredTitle);

    auto *find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // The Find key opens the bar only while focus is inside this view, title field included.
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
    layout->addWidget(m_editor, 1);
    // Giving the view focus puts it in the body editor.
    setFocusProxy(m_editor);

    // `store` is captured by reference and must outlive the view; only direction edits of this
    // note reach the editor here.
    connect(&store, &NotesStore::noteEdited, this,
            [this, &store](const QUuid &id, NoteField field) {
                if (id == m_noteID && field == NoteField::Direction)
                    m_editor->setDirectionMode(directionOf(store, m_noteID));
            });
}

void NoteView::takeStoredTitle()
{
    m_titleBinding.applyToView([this](const QString &title) {
        // An unchanged title is left alone, so the cursor does not move.
        if (title == m_title->text())
            return;
        // The cursor is kept, cut to the new length: at 10 in a 4-character title it goes to 4.
        const int cursor = m_title->cursorPosition();
        m_title->setText(title);
        m_title->setCursorPosition(std::min<int>(cursor, title.size()));
    });
}

void NoteView::followDirection(Qt::LayoutDirection direction)
{
    m_findBar->setLayoutDirection(direction);
    m_title->setLayoutDirection(direction);
    // A line edit aligns a left-to-right title (and its placeholder) by the text's own direction,
    // whatever the widget's: only a fixed side moves it.
    m_title->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                          (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}
