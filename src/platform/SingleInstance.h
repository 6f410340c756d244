#pragma once

#include <QLocalServer>
#include <QObject>

// One running instance per user: two instances writing the same files would lose notes.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);

    // True when this process is the first instance, which then listens for later ones. False when
    // another instance runs: it has been asked to show or hide its window.
    bool claim();

signals:
    // A later start asked this instance to show or hide its window.
    void toggleRequested();

private:
    static QString socketPath();
    static bool askRunningInstance();

    QLocalServer m_server;
};
