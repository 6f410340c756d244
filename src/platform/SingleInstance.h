#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

class QSocketNotifier;

// One running instance per user: two instances writing the same files would lose notes. The first
// start takes an exclusive lock on a file in the user's private runtime folder and holds it until
// the process ends; only the holder listens on the Unix socket beside it. A later start, also one
// made at the same moment, finds the lock taken, sends the holder "toggle" and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process may open the notes: it holds the lock and listens for later starts,
    // or the lock cannot be had at all (no runtime folder), and it runs without this guard. False
    // when another instance holds the lock: it has been asked to show or hide its window, or it
    // did not answer for a few seconds and this start gives up; either way this process must end
    // without opening the notes.
    bool claim();

signals:
    // A later start asked this instance to show or hide its window.
    void toggleRequested();

private:
    enum class Lock { Taken, HeldByAnother, Unavailable };

    static Lock takeLock();
    static bool askRunningInstance();
    void listen();
    void acceptConnections();
    void readFrom(int client);
    void closeClient(int client);

    int m_listener = -1;
    QSocketNotifier *m_listenerNotifier = nullptr;
    // Each connected client's notifier and what it has sent so far.
    QHash<int, std::pair<QSocketNotifier *, QByteArray>> m_clients;
};
