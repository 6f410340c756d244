/*
 * Runs one region selection at a time across every frozen screen: select() completes a second
 * request at once with nullopt, and otherwise creates a selector that shows one OverlayPanel per
 * screen. The first view to report a rectangle or a cancel ends the selection through finish,
 * which hides all panels and schedules their deletion, runs the completion once and deletes the
 * selector a moment later.
 */
#include "ScreenRegionSelector.h"

#include "OverlayPanel.h"
#include "SelectorView.h"

#include <QTimer>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

ScreenRegionSelector *ScreenRegionSelector::select(const QList<ScreenCapture::FrozenScreen> &frozen,
                                                   Completion completion)
{
    // A request while another selection runs ends at once, as if cancelled, and returns null.
    if (s_running) {
        completion(std::nullopt);
        return nullptr;
    }
    auto *selector = new ScreenRegionSelector(std::move(completion));
    s_running = selector;
    selector->show(frozen);
    return selector;
}

ScreenRegionSelector::ScreenRegionSelector(Completion completion)
    : m_completion(std::move(completion))
{}

void ScreenRegionSelector::show(const QList<ScreenCapture::FrozenScreen> &frozen)
{
    if (frozen.isEmpty()) {
        // No screens means nothing to select: the completion runs at once with no rectangle.
        finish(std::nullopt);
        return;
    }
    for (const ScreenCapture::FrozenScreen &screen : frozen) {
        auto *panel = new OverlayPanel(screen);
        connect(panel->view(), &SelectorView::selected, this,
                [this](const QRect &rect) { finish(rect); });
        connect(panel->view(), &SelectorView::cancelled, this, [this] { finish(std::nullopt); });
        m_panels.append(panel);
    }
    // Only the first panel takes the keyboard, since a single grab receives the whole display's
    // key presses.
    for (OverlayPanel *panel : std::as_const(m_panels))
        panel->showOverScreen(panel == m_panels.first());
}

void ScreenRegionSelector::finish(std::optional<QRect> rect)
{
    // Several views can report; only the first report counts.
    if (m_finished)
        return;
    m_finished = true;
    s_running = nullptr;
    // Taken out before it runs so it can run only once; s_running is already cleared, so a
    // select() called from inside the completion is not refused.
    const Completion completion = std::exchange(m_completion, nullptr);
    for (OverlayPanel *panel : std::as_const(m_panels)) {
        panel->hide();
        panel->deleteLater();
    }
    m_panels.clear();
    if (completion)
        completion(rect);
    // Freed a moment later, not at once: the event that ended the selection is still being
    // delivered to one of its views.
    QTimer::singleShot(100ms, this, &QObject::deleteLater);
}
