#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Reports mouse button presses that land outside the application's own windows: in another
// application's window or on the desktop. The title bars and borders the window manager puts
// around our windows are ours. Clicks still reach whatever they land on. On X11 it
// watches raw button presses on the root window; elsewhere it reports the application losing
// focus instead. In a Wayland session it does both: there XWayland sees no press in a native
// Wayland window, but the application loses focus when one is activated. Focus that moves to a
// dialog, menu or other window of ours keeps the application active and is not reported.
class OutsideClickMonitor : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit OutsideClickMonitor(QObject *parent = nullptr);
    ~OutsideClickMonitor() override;

    void start();
    void stop();

    // Whether losing focus counts as a press outside: without raw presses, or in a Wayland session
    // (its session type is "wayland", or a Wayland display is named).
    static bool watchesDeactivation(bool rawPresses, const QByteArray &sessionType,
                                    const QByteArray &waylandDisplay);

signals:
    void pressedOutside();

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void selectRawPresses(bool on);

    bool m_active = false;
    int m_xinputOpcode = -1;
    bool m_watchesDeactivation = false;
};
