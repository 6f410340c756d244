#pragma once

class QDialog;

// Every dialog and alert of ours runs through here.
namespace ModalDialog {

// Runs `dialog` application-modally and returns its result. Once it closes, the window it was
// opened over gets the keyboard back: some window managers (openbox among them) leave the focus
// nowhere.
int exec(QDialog &dialog);

} // namespace ModalDialog
