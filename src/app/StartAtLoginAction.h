#pragma once

#include "Autostart.h"

#include <QAction>

// The tray menu's "Start at Login" row: checked while the desktop starts this program at login.
// Its state is the autostart entry's, read anew with refresh(); choosing it writes or removes the
// entry for the running program's binary, and an alert says why when that fails.
class StartAtLoginAction : public QAction {
    Q_OBJECT

public:
    explicit StartAtLoginAction(QObject *parent = nullptr);

    // Takes the check mark from the autostart entry as it is now.
    void refresh();

private:
    void apply(bool enabled);

    Autostart m_autostart;
};
