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
    if (m_inTray) {
        event->ignore();
        hide();
    } else {
        QCoreApplication::quit();
    }
}
