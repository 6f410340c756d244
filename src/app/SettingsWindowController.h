#pragma once

#include <QObject>
#include <QPointer>

class Settings;
class SettingsView;
class Updater;
class QWidget;

// The settings window: an ordinary window of fixed size with a taskbar entry, titled "Velmora
// Settings". At most one exists; closing it releases it, and the next show() builds a new one,
// centred on the screen that holds the pointer.
class SettingsWindowController : public QObject {
    Q_OBJECT

public:
    // Opens the settings window with the update button when there is an `updater`, or brings the
    // open one to the front (the updater given then is not used).
    static void show(Settings &settings, Updater *updater);

    // The open settings window's controller, or none.
    static SettingsWindowController *shared();

    ~SettingsWindowController() override;

    QWidget *window() const { return m_window; }
    SettingsView *view() const { return m_view; }

private:
    SettingsWindowController(Settings &settings, Updater *updater);

    void bringForward();
    void windowWillClose();

    QWidget *m_window;
    SettingsView *m_view;
    // Where the keyboard was when the window opened: it goes back there when the window closes,
    // since some window managers (openbox) leave it nowhere.
    QPointer<QWidget> m_previousWindow;
};
