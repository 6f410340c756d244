#include "EscapeKeyMonitor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

EscapeKeyMonitor::EscapeKeyMonitor(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{}

void EscapeKeyMonitor::start()
{
    if (!m_active)
        qApp->installEventFilter(this);
    m_active = true;
}

void EscapeKeyMonitor::stop()
{
    if (m_active)
        qApp->removeEventFilter(this);
    m_active = false;
}

bool EscapeKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    if (event->type() == QEvent::KeyPress)
        emit escapePressed();
    return true;
}
