#include "NoteTextEditor.h"

#include "CommandTable.h"
#include "ParagraphDirectionLayout.h"
#include "SystemFont.h"
#include "WritingDirection.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
constexpr qreal insetPoints = 12;
constexpr qreal fontPoints = 14;

// Paragraph breaks are line feeds in a note and U+2029 in the document; the document turns these
// other characters into paragraph breaks as well.
bool documentKeepsEveryCharacter(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1)
            return false;
    }
    return true;
}

QString asNoteText(QString documentText)
{
    return documentText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}
} // namespace

NoteTextEditor::NoteTextEditor(NotesStore &store, const QUuid &noteID, NoteDirection directionMode,
                               const CommandTable &commands, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_commands(commands)
    , m_layout(new ParagraphDirectionLayout(new QTextDocument(this)))
    , m_text(store, noteID, NoteField::Text)
    , m_directionMode(directionMode)
{
    m_layout->setPaintDevice(viewport());
    m_layout->document()->setDocumentLayout(m_layout);
    setDocument(m_layout->document());
    setObjectName(QStringLiteral("noteTextEditor"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFont(systemFont(fontPoints));
    // No background of its own: the note card shows through.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    viewport()->setAutoFillBackground(false);
    // Set while the document is still empty, so that no undo step is recorded for it.
    document()->setDocumentMargin(insetPoints);

    takeStoredText();
    if (!m_appliedDirection)
        applyDirection(true);
    connect(document(), &QTextDocument::contentsChange, this, &NoteTextEditor::contentsChanged);
    connect(&m_text, &FieldBinding::changedElsewhere, this, &NoteTextEditor::takeStoredText);
}

void NoteTextEditor::setDirectionMode(NoteDirection directionMode)
{
    if (std::exchange(m_directionMode, directionMode) != directionMode)
        applyDirection(true);
}

void NoteTextEditor::takeStoredText()
{
    m_text.applyToView([this](const QString &stored) {
        if (stored == noteText())
            return;
        replaceText(stored);
        applyDirection(true);
    });
}

void NoteTextEditor::applyDirection(bool forceRelayout)
{
    const Qt::LayoutDirection direction = effectiveDirection();
    if (!forceRelayout && m_appliedDirection == direction)
        return;
    m_appliedDirection = direction;
    m_layout->setDirection(direction, m_directionMode == NoteDirection::Auto);
    viewport()->update();
    emit directionApplied(direction);
}

void NoteTextEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addDirectionMenu(menu);
    menu->popup(event->globalPos());
}

void NoteTextEditor::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right) ||
        !shownAgainstItsText(textCursor().block())) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The caret moves by the direction Qt reads from the line's text, which is left-to-right for a
    // line without a strong letter, also when the line is shown right-to-left: the key of the
    // other side then moves it the way it is shown.
    QKeyEvent mirrored(event->type(), key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left,
                       event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                       event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                       event->count());
    QPlainTextEdit::keyPressEvent(&mirrored);
    event->setAccepted(mirrored.isAccepted());
}

// The rows run the window's own commands, those its keys run.
void NoteTextEditor::addDirectionMenu(QMenu *menu) const
{
    static constexpr std::pair<CommandTable::Command, NoteDirection> rows[] = {
        {CommandTable::Command::SetDirectionAuto, NoteDirection::Auto},
        {CommandTable::Command::SetDirectionLTR, NoteDirection::Ltr},
        {CommandTable::Command::SetDirectionRTL, NoteDirection::Rtl},
    };
    auto *directions = new QMenu(tr("Writing Direction"), menu);
    directions->setObjectName(QStringLiteral("writingDirectionMenu"));
    auto *group = new QActionGroup(directions);
    for (const auto &[command, mode] : rows) {
        const QAction *action = m_commands.action(command);
        // Text after a tab shows in the key column without claiming the key a second time.
        QString title = action->text();
        if (!action->shortcut().isEmpty())
            title += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
        QAction *row = group->addAction(title);
        row->setCheckable(true);
        row->setChecked(mode == m_directionMode);
        row->setEnabled(action->isEnabled());
        connect(row, &QAction::triggered, action, &QAction::trigger);
        directions->addAction(row);
    }
    menu->addSeparator();
    menu->addMenu(directions);
}

QString NoteTextEditor::noteText() const
{
    return asNoteText(document()->toRawText());
}

void NoteTextEditor::contentsChanged(int position, int charsRemoved, int charsAdded)
{
    // The text taken from the store is already there.
    if (m_text.isApplyingToView())
        return;
    const qsizetype documentLength = document()->characterCount() - 1;
    bool passedOn = false;
    if (m_inStep) {
        // The document counts its final paragraph break in some changes: clamp to the texts.
        const qsizetype storedLength = m_text.length();
        const qsizetype removed = std::min<qsizetype>(charsRemoved, storedLength - position);
        const qsizetype added = std::min<qsizetype>(charsAdded, documentLength - position);
        if (storedLength - removed + added == documentLength) {
            QTextCursor range(document());
            range.setPosition(position);
            range.setPosition(int(position + added), QTextCursor::KeepAnchor);
            passedOn = m_text.replace(position, removed, asNoteText(range.selectedText()));
        }
    }
    if (!passedOn)
        m_text.write(noteText());
    m_inStep = true;
    applyDirection(false);
}

void NoteTextEditor::replaceText(const QString &text)
{
    const QTextCursor before = textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    const int verticalScroll = verticalScrollBar()->value();
    setPlainText(text);
    m_inStep = documentKeepsEveryCharacter(text);
    const int end = document()->characterCount() - 1;
    QTextCursor after(document());
    after.setPosition(std::min(anchor, end));
    after.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    setTextCursor(after);
    verticalScrollBar()->setValue(verticalScroll);
}

bool NoteTextEditor::shownAgainstItsText(const QTextBlock &block) const
{
    m_layout->blockBoundingRect(block); // lays the line out, and so settles its direction
    const Qt::LayoutDirection shown = block.layout()->textOption().textDirection();
    return shown != Qt::LayoutDirectionAuto && shown != block.textDirection();
}

Qt::LayoutDirection NoteTextEditor::effectiveDirection() const
{
    if (m_directionMode != NoteDirection::Auto)
        return WritingDirection::effective(m_directionMode, {});
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (const auto direction = WritingDirection::firstDecisive(block.text()))
            return *direction;
    }
    return Qt::LeftToRight;
}
