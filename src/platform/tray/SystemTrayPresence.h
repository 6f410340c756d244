#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QDBusServiceWatcher;

// Whether the desktop has a tray for the icon right now, followed while the application runs:
// panels start after the programs started at login, restart, or are removed. A tray is a
// StatusNotifierWatcher on the session bus or an XEmbed tray manager on the X display. Without an
// X connection only the watcher is followed, and Qt's answer at start stands for the rest.
class SystemTrayPresence : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit SystemTrayPresence(QObject *parent = nullptr);
    ~SystemTrayPresence() override;

    bool isAvailable() const { return m_watcherRunning || m_trayManagerRunning; }

signals:
    // A tray appeared or the last one went away.
    void availabilityChanged(bool available);

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void update(bool watcherRunning, bool trayManagerRunning);
    bool trayManagerRuns() const;

    QDBusServiceWatcher *m_watcherWatch;
    bool m_watcherRunning = false;
    bool m_trayManagerRunning = false;
    // The XEmbed tray's selection and the event XFixes reports its changes with; 0 without X11.
    quint32 m_traySelection = 0;
    int m_selectionNotifyEvent = -1;
};
