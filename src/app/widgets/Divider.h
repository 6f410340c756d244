#pragma once

#include <QWidget>

// The thin horizontal line that separates two parts of a view, in the text colour faded so that it
// follows the light or dark appearance.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(qreal opacity = 1.0, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_opacity;
};
