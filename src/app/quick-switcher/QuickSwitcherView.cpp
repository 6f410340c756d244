/*
 * Builds the palette's widgets and keeps them in step with a shared QuickSwitcherState. Edits and
 * clicks write to the state, and the state's queryChanged, rowsChanged and selectedIndexChanged
 * signals drive showQuery, showResults and showHighlight back into the field and the results
 * model. A stacked widget shows the list or the no-match page depending on whether the model has
 * rows. Picks go through the state's commit, whose id is emitted by picked; cancelled comes only
 * when Return finds nothing to commit.
 */
#include "QuickSwitcherView.h"

#include "Divider.h"
#include "QuickSwitcherResults.h"
#include "QuickSwitcherRow.h"
#include "QuickSwitcherState.h"
#include "SymbolButton.h"
#include "SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

QuickSwitcherView::QuickSwitcherView(QuickSwitcherState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_field(new QLineEdit(this))
    , m_results(new QStackedWidget(this))
    , m_list(new QListView(m_results))
    , m_noMatch(new QLabel(tr("No notes match")))
    , m_model(new QuickSwitcherResults(this))
{
    setObjectName(QStringLiteral("quickSwitcherView"));
    setFixedWidth(paletteWidth);

    auto *magnifier =
        new SymbolButton(SymbolButton::Symbol::MagnifyingGlass, 16, false, QSize(20, 20), this);
    magnifier->setSymbolOpacity(0.55);
    magnifier->setFocusPolicy(Qt::NoFocus);
    // Only decorative: clicks pass through it and it never takes focus from the field.
    magnifier->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_field->setObjectName(QStringLiteral("quickSwitcherField"));
    m_field->setPlaceholderText(tr("Find a note\u2026"));
    m_field->setFrame(false);
    m_field->setFont(systemFont(16));
    // A transparent Base lets the field blend into the palette's background.
    QPalette transparent = m_field->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(transparent);
    // textEdited fires only on user edits, not on setText, so showQuery writing the state's query
    // back does not call setQuery again.
    connect(m_field, &QLineEdit::textEdited, this, &QuickSwitcherView::queryEdited);
    connect(m_field, &QLineEdit::returnPressed, this, &QuickSwitcherView::submit);

    m_list->setObjectName(QStringLiteral("quickSwitcherList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new QuickSwitcherRow(m_list));
    // Lets the view ask the delegate for one size and use it for every row.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // The field keeps the keyboard and the view never selects; the highlight comes from ActiveRole
    // instead of the view's selection.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    connect(m_list, &QListView::clicked, this, &QuickSwitcherView::rowClicked);

    m_noMatch->setObjectName(QStringLiteral("quickSwitcherNoMatch"));
    m_noMatch->setAlignment(Qt::AlignHCenter);
    m_noMatch->setForegroundRole(QPalette::PlaceholderText);
    auto *noMatchPage = new QWidget(m_results);
    auto *noMatchLayout = new QVBoxLayout(noMatchPage);
    noMatchLayout->setContentsMargins(0, 18, 0, 18);
    noMatchLayout->addWidget(m_noMatch);
    noMatchLayout->addStretch();
    m_results->addWidget(m_list);
    m_results->addWidget(noMatchPage);
    m_results->setFixedHeight(listHeight);

    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(14, 10, 14, 10);
    searchRow->setSpacing(8);
    searchRow->addWidget(magnifier);
    searchRow->addWidget(m_field, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(searchRow);
    layout->addWidget(new Divider(1.0, this));
    layout->addWidget(m_results);
    // Focusing the view, as the controller does through the window, puts the keyboard in the
    // search field.
    setFocusProxy(m_field);

    connect(&m_state, &QuickSwitcherState::queryChanged, this, &QuickSwitcherView::showQuery);
    connect(&m_state, &QuickSwitcherState::rowsChanged, this, &QuickSwitcherView::showResults);
    connect(&m_state, &QuickSwitcherState::selectedIndexChanged, this,
            &QuickSwitcherView::showHighlight);
    // Fills the widgets from the state's current values, since the signals report only later
    // changes.
    showQuery();
    showResults();
}

void QuickSwitcherView::queryEdited(const QString &text)
{
    m_state.setQuery(text);
    // Typing always highlights the first result.
    m_state.setSelectedIndex(0);
}

void QuickSwitcherView::showQuery()
{
    // Comparing first skips setText when the state only echoes what the user typed, which would
    // otherwise move the cursor to the end.
    if (m_field->text() != m_state.query())
        m_field->setText(m_state.query());
}

void QuickSwitcherView::showResults()
{
    m_model->setNotes(m_state.rows(), m_state.selectedIndex());
    // Page 0 is the list and page 1 the no-match page, in the order they were added.
    m_results->setCurrentIndex(m_model->rowCount() > 0 ? 0 : 1);
    // setNotes already set the active row; this adds scrolling it into view.
    showHighlight();
}

void QuickSwitcherView::showHighlight()
{
    const int row = m_state.selectedIndex();
    m_model->setActiveRow(row);
    // Moving the highlight scrolls just enough to keep it in sight: Return picks what is seen.
    if (row >= 0 && row < m_model->rowCount())
        m_list->scrollTo(m_model->index(row), QAbstractItemView::EnsureVisible);
}

void QuickSwitcherView::rowClicked(const QModelIndex &index)
{
    // The clicked row becomes the state's selection first, so commit picks that row.
    m_state.setSelectedIndex(index.row());
    if (const auto id = m_state.commit())
        emit picked(*id);
}

void QuickSwitcherView::submit()
{
    // Return with no note to commit, such as with no matches, closes the palette through
    // cancelled.
    if (const auto id = m_state.commit())
        emit picked(*id);
    else
        emit cancelled();
}
