#include "TabStrip.h"

#include "NotesStore.h"
#include "TabButton.h"

#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int scrollDurationMs = 180;
} // namespace

TabStrip::TabStrip(NotesStore &store, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_store(store)
    , m_scroll(horizontalScrollBar(), "value")
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Keyboard focus stays with the note being written.
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(TabButton::preferredHeight());
    // The padding lies outside the scrolled area, so a tab scrolled out of view is cut at the
    // padding rather than at the strip's edge.
    setViewportMargins(int(outerPadding), 0, int(outerPadding), 0);
    // The strip shows the window's own background between and around its tabs.
    viewport()->setAutoFillBackground(false);
    m_scroll.setDuration(scrollDurationMs);
    m_scroll.setEasingCurve(QEasingCurve::OutQuad);

    connect(&m_store, &NotesStore::noteAdded, this, &TabStrip::refresh);
    connect(&m_store, &NotesStore::noteDeleted, this, &TabStrip::refresh);
    connect(&m_store, &NotesStore::noteEdited, this, [this](const QUuid &id, NoteField field) {
        if (field != NoteField::Title)
            return;
        if (TabButton *tab = tabFor(id))
            tab->setTitle(m_store.note(id)->title);
    });
    connect(&m_store, &NotesStore::selectedIDChanged, this, &TabStrip::showSelection);
    refresh();
}

double TabStrip::computedTabWidth(double stripWidth, qsizetype noteCount)
{
    const double n = double(std::max<qsizetype>(noteCount, 1));
    const double room = std::max(0.0, stripWidth - 2 * outerPadding - spacing * (n - 1));
    return std::min(maxTabWidth, std::max(minTabWidth, room / n));
}

double TabStrip::tabWidth() const
{
    return computedTabWidth(m_stripWidth, m_store.notes().size());
}

int TabStrip::scrollOffset() const
{
    return horizontalScrollBar()->value();
}

TabButton *TabStrip::tabFor(const QUuid &id) const
{
    return m_bound.value(id);
}

QSize TabStrip::sizeHint() const
{
    return {0, height()};
}

QSize TabStrip::minimumSizeHint() const
{
    return {0, height()};
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_stripWidth = width();
    refresh();
    // New widths move every tab: the selected one is kept in view, at once, since the window may
    // be resizing under the pointer. The first measurement brings it into view the same way: a
    // start selects the note that was selected last, which may lie far along the row.
    const std::optional<QUuid> selected = m_store.selectedID();
    if (selected && event->oldSize().width() != width()) {
        if (const std::optional<int> target = centredOffset(*selected)) {
            m_scroll.stop();
            horizontalScrollBar()->setValue(*target);
        }
    }
}

void TabStrip::scrollContentsBy(int, int)
{
    placeTabs();
}

void TabStrip::wheelEvent(QWheelEvent *event)
{
    // Most wheels turn only vertically: either direction moves the row sideways, one tab a notch.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const double delta = !pixels.isNull()
                             ? (pixels.y() ? pixels.y() : pixels.x())
                             : (angle.y() ? angle.y() : angle.x()) * (tabWidth() + spacing) / 120;
    m_scroll.stop();
    horizontalScrollBar()->setValue(scrollOffset() - qRound(delta));
    event->accept();
}

// A new count or width gives new tab widths and a new scroll range; the tabs follow.
void TabStrip::refresh()
{
    const qsizetype count = m_store.notes().size();
    const double rowWidth = count * tabWidth() + std::max<qsizetype>(count - 1, 0) * spacing;
    const int maximum = m_stripWidth > 0 ? std::max(0, qRound(rowWidth - viewport()->width())) : 0;
    // Narrowing the range moves the value, which places the tabs already; placing again is cheap.
    horizontalScrollBar()->setRange(0, maximum);
    placeTabs();
}

// Binds a tab to every note whose place meets the visible area, plus one either side, reusing the
// tabs that left it, and moves each to its place.
void TabStrip::placeTabs()
{
    const QList<Note> &notes = m_store.notes();
    const double width = tabWidth();
    const double pitch = width + spacing;
    const int offset = scrollOffset();
    qsizetype first = 0;
    qsizetype last = -1;
    if (!notes.isEmpty() && m_stripWidth > 0) {
        const auto indexAt = [&](double x) {
            return std::clamp(qsizetype(std::floor(x / pitch)), qsizetype(0), notes.size() - 1);
        };
        first = std::max(indexAt(offset) - 1, qsizetype(0));
        last = std::min(indexAt(offset + viewport()->width()) + 1, notes.size() - 1);
    }

    QHash<QUuid, TabButton *> kept;
    for (qsizetype i = first; i <= last; ++i) {
        if (TabButton *tab = m_bound.take(notes[i].id))
            kept.insert(notes[i].id, tab);
    }
    for (TabButton *tab : std::as_const(m_bound)) {
        tab->hide();
        m_spare.append(tab);
    }
    m_bound = std::move(kept);

    const bool closable = notes.size() >= 2;
    const std::optional<QUuid> selected = m_store.selectedID();
    for (qsizetype i = first; i <= last; ++i) {
        const Note &note = notes[i];
        TabButton *&tab = m_bound[note.id];
        if (tab) {
            tab->setClosable(closable);
        } else {
            tab = m_spare.isEmpty() ? new TabButton(m_store, viewport()) : m_spare.takeLast();
            tab->bind(note.id, note.title, selected == note.id, closable);
        }
        const double x = i * pitch - offset;
        const int left = qRound(x);
        // The row starts at the right in a right-to-left interface; offsets count from its start.
        tab->setGeometry(
            QStyle::visualRect(layoutDirection(), viewport()->rect(),
                               QRect(left, 0, qRound(x + width) - left, viewport()->height())));
        tab->show();
    }
}

void TabStrip::showSelection()
{
    const std::optional<QUuid> selected = m_store.selectedID();
    for (auto [id, tab] : m_bound.asKeyValueRange())
        tab->setActive(selected == id);
    if (selected)
        scrollToNote(*selected);
}

// Brings the tab of note `id` to the middle of the strip, as far as the row allows.
void TabStrip::scrollToNote(const QUuid &id)
{
    const std::optional<int> target = centredOffset(id);
    if (!target)
        return;
    m_scroll.stop();
    m_scroll.setStartValue(scrollOffset());
    m_scroll.setEndValue(*target);
    m_scroll.start();
}

std::optional<int> TabStrip::centredOffset(const QUuid &id) const
{
    const QList<Note> &notes = m_store.notes();
    const auto found =
        std::find_if(notes.cbegin(), notes.cend(), [&](const Note &note) { return note.id == id; });
    if (found == notes.cend())
        return std::nullopt;
    const double width = tabWidth();
    const double centre = (found - notes.cbegin()) * (width + spacing) + width / 2;
    const QScrollBar *bar = horizontalScrollBar();
    return std::clamp(qRound(centre - viewport()->width() / 2.0), bar->minimum(), bar->maximum());
}
