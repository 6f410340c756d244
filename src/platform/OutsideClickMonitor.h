#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Reports mouse button presses that land outside the application's own windows: in another
// application's window or on the desktop. The title bars and borders the window manager puts
// around our windows are ours. Clicks still reach whatever they land on. On X11 it
// watches raw button presses on the root window; elsewhere it reports the application losing
// focus instead.
class OutsideClickMonitor : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit OutsideClickMonitor(QObject *parent = nullptr);
    ~OutsideClickMonitor() override;

    void start();
    void stop();

signals:
    void pressedOutside();

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void selectRawPresses(bool on);

    bool m_active = false;
    int m_xinputOpcode = -1;
};
