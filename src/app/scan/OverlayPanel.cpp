#include "OverlayPanel.h"

#include "SelectorView.h"

#include <QVBoxLayout>

OverlayPanel::OverlayPanel(const ScreenCapture::FrozenScreen &screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint)
    , m_view(new SelectorView(screen.image, screen.geometry.topLeft(), this))
{
    // Unmanaged, the panel is stacked by the X server alone and stays above full-screen windows,
    // which window managers raise above every "stays on top" window they manage.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setGeometry(screen.geometry);
}

void OverlayPanel::showOverScreen(bool takeKeyboard)
{
    show();
    raise();
    m_view->setFocus();
    if (takeKeyboard)
        m_view->grabKeyboard();
}

void OverlayPanel::hideEvent(QHideEvent *event)
{
    m_view->releaseKeyboard();
    QWidget::hideEvent(event);
}
