#pragma once

class CommandTable;
class QMenu;
class QWidget;

// The overflow menu of the notes window: "Settings…", "Save As…" and "Quit Velmora".
namespace VelmoraMenuBuilder {

// A new menu, owned by the caller, whose rows are those `commands`, so that they show the same
// keys and run the same commands.
QMenu *buildHamburgerMenu(const CommandTable &commands);

// Opens that menu with its top-left corner 4 pixels below `anchor`'s bottom-left corner, and
// returns once it has closed and the chosen command has run.
void presentHamburgerMenu(const CommandTable &commands, QWidget *anchor);

} // namespace VelmoraMenuBuilder
