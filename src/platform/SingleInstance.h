#pragma once

#include "LaunchAction.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QSocketNotifier;

// One running instance per user: two instances writing the same files would lose notes. The first
// start takes an exclusive lock on a file in a private folder of the user and holds it until the
// process ends; only the holder listens on the Unix socket beside it. A later start, also one
// made at the same moment, finds the lock taken and passes its action to the holder. No instance
// runs without the lock.
//
// The folder is the user's runtime folder. Where there is none that only the user may open, or
// the lock or the socket cannot be made in it, it is "instance" in the notes' support folder, made
// private (0700) when missing and used only when it is a real folder of the user's that no one
// else may open.
//
// On the socket a start sends one line, the action's word ("new-note\n"); the holder answers
// "ok\n" and closes the connection, and runs the action only when that answer could be given: a
// start that gave up waiting has closed its end, and its action does not run late. A line it does
// not know, or one longer than any action, is dropped without an answer. So are connections that
// send no whole line within two seconds, and those beyond the few the holder serves at once: a
// program that connects and stays silent holds neither the holder's descriptors nor its time.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        // This process holds the lock and listens for later starts: it may open the notes.
        Claimed,
        // The running instance took the action; this process ends without opening the notes.
        Forwarded,
        // An instance holds the lock but did not take the action within two seconds.
        NotAnswering,
        // No folder could hold the lock and the socket: this process must not open the notes.
        Unavailable,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or passes `action` to the instance that holds it. Returns within about two
    // seconds.
    Claim claim(LaunchAction action);

    // After a claim that was Unavailable: why, in sentences for the user.
    QString problem() const;

signals:
    // A later start asked this instance to run `action`.
    void actionRequested(LaunchAction action);

private:
    struct Listener {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        QByteArray path;
    };
    struct Client {
        QSocketNotifier *notifier = nullptr;
        // Drops the client when it has sent no whole line in time.
        QTimer *patience = nullptr;
        QByteArray received;
    };

    // Listens at `path`; returns why that failed.
    std::optional<QString> listen(const QByteArray &path);
    void acceptConnections();
    void pauseAccepting();
    void readFrom(int client);
    void closeClient(int client);

    // The holder's one socket; none in a start that did not claim.
    std::optional<Listener> m_listener;
    QHash<int, Client> m_clients;
    // While it runs the listeners are off: no descriptor was left to accept with.
    QTimer m_acceptPause;
    QString m_problem;
};
