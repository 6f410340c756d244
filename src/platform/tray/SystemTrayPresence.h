#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

// A tray that can show the application's icon. Two trays of one kind differ by their owner: a tray
// that restarts, or that another replaces, is a new one, which knows nothing of the icons the one
// before it showed.
struct TrayHost {
    enum class Kind {
        None,
        // A StatusNotifierWatcher on the session bus; `owner` is its unique bus name.
        NotifierWatcher,
        // An XEmbed tray manager on the X display; `owner` is its window's id.
        XEmbedTray,
    };

    Kind kind = Kind::None;
    QString owner;

    bool operator==(const TrayHost &) const = default;
};

// The tray the icon belongs in, followed while the application runs: panels start after the
// programs started at login, restart, are replaced by others or removed. Without an X connection
// only the watcher is followed; with one but without XFixes, the XEmbed tray of the start stands.
class SystemTrayPresence : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit SystemTrayPresence(QObject *parent = nullptr);
    ~SystemTrayPresence() override;

    // The tray for the icon, given the watcher's bus name and the XEmbed tray manager's window
    // (empty and 0 when they do not run). Where both run, as on XFCE's panel, the watcher's: only
    // a StatusNotifierItem learns where the tray was clicked.
    static TrayHost hostFor(const QString &watcherOwner, quint32 trayManagerWindow);

    // The tray that is there now.
    const TrayHost &host() const { return m_host; }
    bool isAvailable() const { return m_host.kind != TrayHost::Kind::None; }

signals:
    // Another tray is there now, or none.
    void hostChanged(const TrayHost &host);

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void update();
    static QString watcherOwner();
    quint32 trayManager() const;

    QDBusServiceWatcher *m_watcherWatch;
    QString m_watcherOwner;
    quint32 m_trayManager = 0;
    TrayHost m_host;
    // The XEmbed tray's selection and the event XFixes reports its changes with; 0 without X11.
    quint32 m_traySelection = 0;
    int m_selectionNotifyEvent = -1;
};
