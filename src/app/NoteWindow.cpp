#include "NoteWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

NoteWindow::NoteWindow(bool inTray)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
    , m_inTray(inTray)
{
    setObjectName(QStringLiteral("notesWindow"));
}

void NoteWindow::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window (it is never deleted), and quitting closes every window
    // first: a refused close would cancel the quit, and a logout would leave the app running.
    event->accept();
    // Without a tray nothing could bring the window back: closing it ends the app. exit(), unlike
    // quit(), does not close the windows again.
    if (!m_inTray && event->spontaneous())
        QCoreApplication::exit(0);
}
