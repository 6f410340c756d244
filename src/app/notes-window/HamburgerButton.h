#pragma once

#include "SymbolButton.h"

class CommandTable;

// The overflow button at the right end of the tab bar: three lines in a 24 x 22 frame that drop
// down the overflow menu of `commands` under themselves when clicked.
class HamburgerButton : public SymbolButton {
    Q_OBJECT

public:
    explicit HamburgerButton(const CommandTable &commands, QWidget *parent = nullptr);
};
