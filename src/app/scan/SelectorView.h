#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

// The content of one screen's overlay: the screen's frozen picture dimmed, the rectangle being
// dragged cut out of the dimming and outlined, a crosshair cursor. Rectangles are in points.
class SelectorView : public QWidget {
    Q_OBJECT

public:
    // `frozen` is drawn over the whole view; `screenOrigin` is the global position of the view's
    // top left, which turns view rectangles into global ones.
    SelectorView(const QImage &frozen, const QPoint &screenOrigin, QWidget *parent = nullptr);

    // Drags narrower or lower than this, in points, cancel instead of selecting.
    static constexpr int minimumSide = 3;

signals:
    // A drag ended; `rect` is in global coordinates and not clipped to this screen.
    void selected(const QRect &rect);
    // Escape, a plain click, or a drag too small to count.
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_frozen;
    QPoint m_screenOrigin;
    std::optional<QPoint> m_startPoint;
    std::optional<QRect> m_currentRect;
};
