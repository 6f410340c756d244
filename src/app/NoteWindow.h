#pragma once

#include <QWidget>

// The notes window itself. In the tray its close button only hides it; without a tray it is an
// ordinary window, and closing it quits the application.
class NoteWindow : public QWidget {
    Q_OBJECT

public:
    explicit NoteWindow(bool inTray);

    // A tray appeared or went away.
    void setInTray(bool inTray) { m_inTray = inTray; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_inTray;
};
