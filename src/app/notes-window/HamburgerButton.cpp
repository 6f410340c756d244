/*
 * Makes a three-line symbol button whose click presents the hamburger menu of `commands` for this
 * button, so `commands` must outlive it.
 */
#include "HamburgerButton.h"

#include "VelmoraMenuBuilder.h"

HamburgerButton::HamburgerButton(const CommandTable &commands, QWidget *parent)
    : SymbolButton(Symbol::ThreeLines, 13, false, QSize(24, 22), parent)
{
    setAccessibleName(tr("More options"));
    connect(this, &QAbstractButton::clicked, this,
            [this, &commands] { VelmoraMenuBuilder::presentHamburgerMenu(commands, this); });
}
