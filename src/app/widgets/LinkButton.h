#pragma once

#include "SymbolButton.h"

#include <QAbstractButton>

#include <optional>

// A plain button (no bezel, no background) that reads as a link: its text, after a symbol when
// it has one, drawn in the palette's link colour.
class LinkButton : public QAbstractButton {
    Q_OBJECT

public:
    // `points`: the text's size for a 13-point normal text (see systemFont).
    LinkButton(std::optional<SymbolButton::Symbol> symbol, const QString &text, qreal points,
               QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int symbolWidth() const;

    std::optional<SymbolButton::Symbol> m_symbol;
    qreal m_points;
};
