/*
 * A checkable action whose check mark mirrors m_autostart; triggering it writes the requested
 * state, reads it back and shows a warning with the returned text when that text is not empty.
 */
#include "StartAtLoginAction.h"

#include "Alert.h"

#include <QCoreApplication>

StartAtLoginAction::StartAtLoginAction(QObject *parent)
    : QAction(tr("Start at Login"), parent)
    , m_autostart(QCoreApplication::applicationFilePath())
{
    setCheckable(true);
    refresh();
    connect(this, &QAction::triggered, this, &StartAtLoginAction::apply);
}

void StartAtLoginAction::refresh()
{
    setChecked(m_autostart.isEnabled());
}

void StartAtLoginAction::apply(bool enabled)
{
    const QString failure = m_autostart.setEnabled(enabled);
    // Reading the state back after every write means a failed write leaves the check mark matching
    // the real entry, not the click.
    refresh();
    if (!failure.isEmpty())
        Alert::show(nullptr, {Alert::Style::Warning,
                              enabled ? tr("Velmora cannot start at login")
                                      : tr("Velmora still starts at login"),
                              failure, tr("OK")});
}
