#pragma once

#include <QWidget>

// The notes window itself. In the tray its close button only hides it; without a tray it is an
// ordinary window, and the user's close asks to quit the application.
class NoteWindow : public QWidget {
    Q_OBJECT

public:
    explicit NoteWindow(bool inTray);

    // A tray appeared or went away.
    void setInTray(bool inTray) { m_inTray = inTray; }

    // Gives up the hidden window's native window, which is made anew where the window is when it
    // shows next.
    void remakeNativeWindow() { destroy(); }

signals:
    // The user closed the window while there is no tray; the window stays until the quit goes
    // ahead.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_inTray;
};
