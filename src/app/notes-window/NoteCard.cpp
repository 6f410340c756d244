#include "NoteCard.h"

#include "NoteView.h"
#include "NotesStore.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr qreal cornerRadius = 10;
} // namespace

NoteCard::NoteCard(NotesStore &store, const CommandTable &commands, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_commands(commands)
{
    setObjectName(QStringLiteral("noteCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding a note selects it, and deleting the shown note moves the selection: both arrive here.
    connect(&store, &NotesStore::selectedIDChanged, this, &NoteCard::showSelectedNote);
    showSelectedNote();
}

void NoteCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(card, palette().color(QPalette::Base));
}

void NoteCard::showSelectedNote()
{
    const auto selected = m_store.selectedID();
    const bool exists = selected && m_store.note(*selected);
    if (m_view && exists && m_view->noteID() == *selected)
        return;
    const bool hadFocus = m_view && m_view->isAncestorOf(focusWidget());
    if (m_view) {
        // Gone at once, so that it no longer hears from the store.
        delete m_view;
        m_view = nullptr;
    }
    if (!exists)
        return;
    m_view = new NoteView(*selected, m_store, m_commands, this);
    layout()->addWidget(m_view);
    if (hadFocus)
        m_view->setFocus(Qt::OtherFocusReason);
}
