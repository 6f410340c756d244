/*
 * Filters the application's events between start() and stop(), turning Escape pressed in m_window
 * into escapePressed() unless the widget it goes to claims Escape for itself. m_active keeps the
 * filter installed at most once.
 */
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
    // The probe from takesEscape() passes through this filter and must not count as a press.
    if (m_asking)
        return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window || takesEscape(widget, *key))
        return false;
    // The override is swallowed as well, but only the press emits, so one press gives one signal.
    if (event->type() == QEvent::KeyPress)
        emit escapePressed();
    return true;
}

// A widget claims a key for itself by accepting its shortcut override, as Qt's own do for the
// keys they edit with.
bool EscapeKeyMonitor::takesEscape(QWidget *widget, const QKeyEvent &key)
{
    QKeyEvent probe(QEvent::ShortcutOverride, key.key(), key.modifiers());
    // Starts ignored, so only the widget accepting it counts as a claim.
    probe.ignore();
    m_asking = true;
    QCoreApplication::sendEvent(widget, &probe);
    m_asking = false;
    return probe.isAccepted();
}
