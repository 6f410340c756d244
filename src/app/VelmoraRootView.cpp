/*
 * Shows the store's selected note title in a centred, larger, bold label. The label is refreshed
 * when the selection changes, when the selected note's title is edited and when any note is
 * deleted.
 */
#include "VelmoraRootView.h"

#include "NotesStore.h"

#include <QLabel>
#include <QVBoxLayout>

VelmoraRootView::VelmoraRootView(NotesStore &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_title(new QLabel(this))
{
    m_title->setObjectName(QStringLiteral("selectedNoteTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    // Scales the default size by 15/13; a 13-point default becomes 15 points.
    font.setPointSizeF(font.pointSizeF() * 15 / 13);
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    connect(&m_store, &NotesStore::selectedIDChanged, this, &VelmoraRootView::showSelectedNote);
    connect(&m_store, &NotesStore::noteEdited, this, [this](const QUuid &id, NoteField field) {
        if (field == NoteField::Title && id == m_store.selectedID())
            showSelectedNote();
    });
    // Any deletion refreshes the label, since the deleted note may be the one shown.
    connect(&m_store, &NotesStore::noteDeleted, this, &VelmoraRootView::showSelectedNote);
    showSelectedNote();
}

void VelmoraRootView::showSelectedNote()
{
    const auto selected = m_store.selectedID();
    const auto note = selected ? m_store.note(*selected) : std::nullopt;
    // Empty when nothing is selected or the selected id has no note.
    m_title->setText(note ? displayTitle(note->title) : QString());
}
