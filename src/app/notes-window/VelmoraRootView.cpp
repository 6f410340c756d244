/*
 * Builds the notes window's content as a vertical stack: the tab bar, a thin divider, then a
 * padded area with the save-failure line above the note card. Only the card area gets stretch, so
 * it alone grows with the window.
 */
#include "VelmoraRootView.h"

#include "Divider.h"
#include "NoteCard.h"
#include "SaveFailureLine.h"
#include "TabBar.h"

#include <QVBoxLayout>

VelmoraRootView::VelmoraRootView(NotesStore &store, NotesAutosave &autosave,
                                 const CommandTable &commands, QWidget *parent)
    : QWidget(parent)
    , m_card(new NoteCard(store, commands, this))
{
    setObjectName(QStringLiteral("rootView"));
    setBackgroundRole(QPalette::Window);
    // Fills the window colour behind everything, which the tab strip leaves showing between its
    // tabs.
    setAutoFillBackground(true);

    auto *cardArea = new QVBoxLayout;
    cardArea->setContentsMargins(12, 8, 12, 12);
    cardArea->setSpacing(8);
    cardArea->addWidget(new SaveFailureLine(autosave, this));
    cardArea->addWidget(m_card, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TabBar(store, commands, this));
    layout->addWidget(new Divider(0.5, this));
    layout->addLayout(cardArea, 1);
}
