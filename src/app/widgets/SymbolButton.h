#pragma once

#include <QAbstractButton>

class QPainter;

// A plain button (no bezel, no background, no focus frame) that shows one small symbol drawn in
// the palette's text colour, so it follows the light or dark appearance and stays sharp at any
// scale.
class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Symbol { Plus, XMark, ThreeLines, MagnifyingGlass, ViewfinderText, CircularArrows };

    // `points`: the symbol's size as a font size for a 13-point normal text (see systemFont);
    // `bold`: a heavier stroke. The button takes exactly `frame`.
    SymbolButton(Symbol symbol, qreal points, bool bold, QSize frame, QWidget *parent = nullptr);

    // How strongly the symbol is drawn, 0 to 1.
    void setSymbolOpacity(qreal opacity);
    qreal symbolOpacity() const { return m_opacity; }

    QSize sizeHint() const override { return m_frame; }

    // Draws `symbol` centred on `centre` with the painter's pen colour, as a symbol button of
    // that size and weight would.
    static void paintSymbol(QPainter &painter, Symbol symbol, QPointF centre, qreal points,
                            bool bold);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Symbol m_symbol;
    qreal m_points;
    bool m_bold;
    QSize m_frame;
    qreal m_opacity = 1.0;
};
