#pragma once

#include "ScreenCapture.h"

#include <QWidget>

class SelectorView;

// The borderless window that covers one screen during a region selection, above every other
// window, full-screen ones included. It holds the screen's SelectorView.
class OverlayPanel : public QWidget {
    Q_OBJECT

public:
    explicit OverlayPanel(const ScreenCapture::FrozenScreen &screen);

    SelectorView *view() const { return m_view; }

    // Shows the panel over its screen. With `takeKeyboard` the panel takes every key press of the
    // display until it hides, since the window manager gives no focus to a window it does not
    // manage.
    void showOverScreen(bool takeKeyboard);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    SelectorView *m_view;
};
