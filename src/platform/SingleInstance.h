#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

class QSocketNotifier;

// One running instance per user: two instances writing the same files would lose notes. The first
// instance listens on a Unix socket in the user's private runtime folder; a later start sends it
// "toggle" and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance, which then listens for later ones. False when
    // another instance runs: it has been asked to show or hide its window.
    bool claim();

signals:
    // A later start asked this instance to show or hide its window.
    void toggleRequested();

private:
    static QByteArray socketPath();
    static bool askRunningInstance();
    bool listen();
    void acceptConnections();
    void readFrom(int client);
    void closeClient(int client);

    int m_listener = -1;
    QSocketNotifier *m_listenerNotifier = nullptr;
    // Each connected client's notifier and what it has sent so far.
    QHash<int, std::pair<QSocketNotifier *, QByteArray>> m_clients;
};
