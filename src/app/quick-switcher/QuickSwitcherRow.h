#pragma once

#include <QStyledItemDelegate>

// Paints one result of the quick switcher: the note's title on one line (semibold), its preview
// below it (smaller and dimmed, left out when empty), on the highlight colour at 25 % when it is
// the highlighted row. A right-to-left line is laid out right to left from the right edge. No
// hover effect.
class QuickSwitcherRow : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
