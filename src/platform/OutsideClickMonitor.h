#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

// Reports mouse button presses that land outside the application's own windows: in another
// application's window or on the desktop. The title bars and borders the window manager puts
// around our windows are ours. Clicks still reach whatever they land on. On X11 it
// watches raw button presses on the root window; elsewhere it reports the application losing
// focus instead. In a Wayland session it does both: there XWayland sees no press in a native
// Wayland window, but the application loses focus when one is activated. Focus that moves to a
// dialog, menu or other window of ours keeps the application active and is not reported.
//
// A press on a panel may be a click on our own icon in a tray that the panel draws itself, which
// the tray tells over D-Bus only a moment later: such a press is reported after a short grace,
// unless forgetPanelPress() came first.
class OutsideClickMonitor : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit OutsideClickMonitor(QObject *parent = nullptr);
    ~OutsideClickMonitor() override;

    static constexpr int panelPressGraceMs = 500;

    void start();
    // Also forgets a press on a panel that waits for its grace to end.
    void stop();
    // The press on a panel was on our tray icon or opened its menu: it is not reported.
    void forgetPanelPress();

signals:
    void pressedOutside();

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void selectRawPresses(bool on);

    bool m_active = false;
    int m_xinputOpcode = -1;
    bool m_watchesDeactivation = false;
    QTimer m_panelPress;
};
