#include "FindBar.h"

#include "SystemFont.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {
QString notFound()
{
    return FindBar::tr("Not found");
}
} // namespace

FindBar::FindBar(QPlainTextEdit *editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_field(new QLineEdit(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setPlaceholderText(tr("Find"));
    m_status->setObjectName(QStringLiteral("findStatus"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_editor->installEventFilter(this);
    m_status->setFont(systemFont(11));
    m_status->setForegroundRole(QPalette::PlaceholderText);
    // The label keeps its room when empty, so that the field does not change width under the user.
    m_status->setFixedWidth(m_status->fontMetrics().horizontalAdvance(notFound()));
    m_status->setAlignment(Qt::AlignCenter);

    const auto button = [this](const QString &text, const QString &toolTip) {
        auto *button = new QToolButton(this);
        button->setText(text);
        button->setToolTip(toolTip);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_previous = button(QString(), tr("Previous match"));
    m_next = button(QString(), tr("Next match"));
    pointArrows();
    QToolButton *done = button(tr("Done"), QString());
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(done, &QToolButton::clicked, this, &FindBar::dismiss);
    connect(m_field, &QLineEdit::textEdited, this, &FindBar::findAsTyped);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setSpacing(4);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(done);
    hide();
}

void FindBar::open()
{
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void FindBar::dismiss()
{
    hide();
    m_status->clear();
    m_editor->setFocus(Qt::OtherFocusReason);
}

bool FindBar::findNext()
{
    return find(false);
}

bool FindBar::findPrevious()
{
    return find(true);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // While the bar shows, Escape in the field or the text closes it before it means anything
    // else (hiding the window): the bar claims it by accepting its shortcut override.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isVisible()) {
        event->accept();
        if (type == QEvent::KeyPress)
            dismiss();
        return true;
    }
    if (watched == m_field && type == QEvent::KeyPress &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        find(key->modifiers() & Qt::ShiftModifier);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        pointArrows();
    QWidget::changeEvent(event);
}

// "Previous" points to where a line starts. The arrow is isolated as left-to-right text, so that
// a painter laid out right-to-left does not mirror it a second time.
void FindBar::pointArrows()
{
    const auto arrow = [](char16_t glyph) {
        return QString(QChar(0x2066)) + QChar(glyph) + QChar(0x2069);
    };
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    m_previous->setText(arrow(rightToLeft ? u'›' : u'‹'));
    m_next->setText(arrow(rightToLeft ? u'‹' : u'›'));
}

bool FindBar::find(bool backwards)
{
    const bool found = findFrom(m_editor->textCursor(), backwards);
    if (!found && !m_field->text().isEmpty())
        QApplication::beep();
    return found;
}

// From where the current match starts, so that a needle typed further keeps its match in place.
void FindBar::findAsTyped()
{
    QTextCursor from = m_editor->textCursor();
    from.setPosition(from.selectionStart());
    findFrom(from, false);
}

bool FindBar::findFrom(const QTextCursor &from, bool backwards)
{
    const QString needle = m_field->text();
    if (needle.isEmpty()) {
        m_status->clear();
        return false;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument *document = m_editor->document();
    QTextCursor match = document->find(needle, from, flags);
    if (match.isNull()) {
        // Go round: from the other end of the text.
        QTextCursor end(document);
        if (backwards)
            end.movePosition(QTextCursor::End);
        match = document->find(needle, end, flags);
    }
    if (match.isNull()) {
        m_status->setText(notFound());
        // The earlier match no longer answers the query: its highlight goes, and the caret stays
        // where it began, so that typing on or a shorter query finds from there.
        QTextCursor caret = m_editor->textCursor();
        caret.setPosition(caret.selectionStart());
        m_editor->setTextCursor(caret);
        return false;
    }
    m_status->clear();
    m_editor->setTextCursor(match);
    m_editor->ensureCursorVisible();
    return true;
}
