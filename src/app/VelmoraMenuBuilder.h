#pragma once

class QMenu;
class QWidget;

// The overflow menu of the notes window: "Settings…", "Save As…" and "Quit Velmora".
namespace VelmoraMenuBuilder {

// A new menu, owned by the caller, whose rows are the commands of `anchor`'s window (MainMenu),
// so that they show the same keys and run the same commands; empty in a window without them.
QMenu *buildHamburgerMenu(QWidget *anchor);

// Opens that menu with its top-left corner 4 pixels below `anchor`'s bottom-left corner, and
// returns once it has closed and the chosen command has run.
void presentHamburgerMenu(QWidget *anchor);

} // namespace VelmoraMenuBuilder
