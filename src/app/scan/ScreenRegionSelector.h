#pragma once

#include "ScreenCapture.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class OverlayPanel;

// One region selection over every screen: an overlay per screen shows the screen as it was frozen,
// dimmed; the user drags a rectangle on one of them, or cancels with Escape or a plain click.
// The selector owns itself: it lives until shortly after the selection ends, and the caller keeps
// no reference to it.
class ScreenRegionSelector : public QObject {
    Q_OBJECT

public:
    // Receives the selected rectangle in global coordinates (points, not clipped to any screen),
    // or nothing when the user cancelled or there was no screen. Called exactly once, on the turn
    // of the event loop that ends the selection, after every overlay has hidden.
    using Completion = std::function<void(std::optional<QRect>)>;

    // Starts a selection over `frozen` (see ScreenCapture::freezeScreens), which is what the
    // overlays show. Only one selection runs at a time: while one runs, a new request ends at
    // once with nothing and gives nullptr. Without screens the selection ends at once with
    // nothing. Otherwise gives the running selector, which frees itself after it ends.
    static ScreenRegionSelector *select(const QList<ScreenCapture::FrozenScreen> &frozen,
                                        Completion completion);

    // The overlays of the running selection, in the order of the screens; empty once it ended.
    QList<OverlayPanel *> panels() const { return m_panels; }

private:
    explicit ScreenRegionSelector(Completion completion);

    void show(const QList<ScreenCapture::FrozenScreen> &frozen);
    void finish(std::optional<QRect> rect);

    static inline QPointer<ScreenRegionSelector> s_running;

    QList<OverlayPanel *> m_panels;
    Completion m_completion;
    bool m_finished = false;
};
