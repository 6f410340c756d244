#pragma once

#include "SymbolButton.h"

// The overflow button at the right end of the tab bar: three lines in a 24 x 22 frame that drop
// down the overflow menu under themselves when clicked.
class HamburgerButton : public SymbolButton {
    Q_OBJECT

public:
    explicit HamburgerButton(QWidget *parent = nullptr);
};
