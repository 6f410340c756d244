#include "SingleInstance.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray toggleRequest = "toggle\n";
constexpr int answerTimeoutMs = 1000;
} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine() && socket->readLine() == toggleRequest)
                    emit toggleRequested();
            });
        }
    });
}

bool SingleInstance::claim()
{
    if (askRunningInstance())
        return false;
    // Nobody answered: a socket left there belongs to an instance that died.
    QLocalServer::removeServer(socketPath());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(socketPath()))
        return true;
    // Another instance started at the same moment and won.
    if (askRunningInstance())
        return false;
    // Without the socket the application still runs, only without this guard.
    return true;
}

QString SingleInstance::socketPath()
{
    // The runtime folder is private to the user (0700), so no one else can take the name.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/velmora.socket");
}

bool SingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(answerTimeoutMs))
        return false;
    socket.write(toggleRequest);
    socket.waitForBytesWritten(answerTimeoutMs);
    socket.disconnectFromServer();
    return true;
}
