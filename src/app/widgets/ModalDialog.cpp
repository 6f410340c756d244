/*
 * Runs a dialog application-modally, then reactivates the window it was opened over if that window
 * still exists and is visible.
 */
#include "ModalDialog.h"

#include <QDialog>
#include <QPointer>

namespace ModalDialog {

int exec(QDialog &dialog)
{
    const QPointer<QWidget> opener =
        dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    dialog.setWindowModality(Qt::ApplicationModal);
    const int result = dialog.exec();
    if (opener && opener->isVisible())
        opener->activateWindow();
    return result;
}

} // namespace ModalDialog
