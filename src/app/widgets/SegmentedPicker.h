#pragma once

#include <QStringList>
#include <QWidget>

// A row of segments of which one is chosen, stretched across the width it is given, each segment
// as wide as its label with the same padding around every label: a rounded track with the chosen
// segment raised on it. A click or the arrow keys choose.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedPicker(QStringList labels, QWidget *parent = nullptr);

    int currentIndex() const { return m_current; }
    // Shows `index` as chosen without announcing it.
    void setCurrentIndex(int index);

    // The rectangle of one segment, in the picker's coordinates.
    QRect segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose a segment other than the current one.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void choose(int index);
    // The width of label `index`, in the wider of its two weights.
    int labelWidth(int index) const;
    // The labels with their padding, side by side.
    int naturalWidth() const;

    QStringList m_labels;
    int m_current = 0;
};
