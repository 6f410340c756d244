#pragma once

#include "LaunchAction.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>

class QSocketNotifier;

// One running instance per user: two instances writing the same files would lose notes. The first
// start takes an exclusive lock on a file in the user's private runtime folder and holds it until
// the process ends; only the holder listens on the Unix socket beside it. A later start, also one
// made at the same moment, finds the lock taken and passes its action to the holder.
//
// On the socket a start sends one line, the action's word ("new-note\n"); the holder answers
// "ok\n" and closes the connection, and runs the action only when that answer could be given: a
// start that gave up waiting has closed its end, and its action does not run late. A line it does
// not know, or one longer than any action, is dropped without an answer.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        // This process may open the notes: it holds the lock and listens for later starts, or
        // the lock cannot be had at all (no runtime folder) and it runs without this guard.
        Claimed,
        // The running instance took the action; this process ends without opening the notes.
        Forwarded,
        // An instance holds the lock but did not take the action within two seconds.
        NotAnswering,
        // The running instance is of the previous release, which takes no action but toggling.
        Outdated,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or passes `action` to the instance that holds it. Returns within about two
    // seconds.
    Claim claim(LaunchAction action);

signals:
    // A later start asked this instance to run `action`.
    void actionRequested(LaunchAction action);

private:
    enum class Lock { Taken, HeldByAnother, Unavailable };
    enum class Answer { Taken, NoListener, Refused, Silent };
    struct Listener {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        QByteArray path;
        // Starts of the previous release close their end without waiting for an answer.
        bool previousRelease = false;
    };
    struct Client {
        QSocketNotifier *notifier = nullptr;
        QByteArray received;
        bool previousRelease = false;
    };

    static Lock takeLock();
    static Answer ask(const QByteArray &path, LaunchAction action, bool previousRelease,
                      const QDeadlineTimer &deadline);
    void listen(const QByteArray &path, bool previousRelease);
    void acceptConnections(const Listener &listener);
    void readFrom(int client);
    void closeClient(int client);

    QList<Listener> m_listeners;
    QHash<int, Client> m_clients;
};
