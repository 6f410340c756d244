#include "NoteWindow.h"

#include <QCloseEvent>

NoteWindow::NoteWindow(bool inTray)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
    , m_inTray(inTray)
{
    setObjectName(QStringLiteral("notesWindow"));
}

void NoteWindow::closeEvent(QCloseEvent *event)
{
    // Without a tray nothing could bring the window back: the user's close is a quit, which asks
    // first when the notes cannot be saved. The window stays until the quit goes ahead.
    if (!m_inTray && event->spontaneous()) {
        event->ignore();
        emit quitRequested();
        return;
    }
    // Otherwise closing only hides the window (it is never deleted). Quitting closes every window
    // first, so a refused close here would cancel the quit, and a logout would leave the app
    // running.
    event->accept();
}
