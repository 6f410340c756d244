#include "SingleInstance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {
const QByteArray toggleRequest = "toggle\n";
constexpr int answerTimeoutMs = 1000;
// More than any request: a client that sends this much without a request is dropped.
constexpr qsizetype requestLimit = 64;

// The address of `path`, or nothing when the path does not fit a socket address.
std::optional<sockaddr_un> addressOf(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, answerTimeoutMs) <= 0)
            return false;
        const ssize_t n =
            ::send(fd, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        written += std::max<ssize_t>(n, 0);
    }
    return true;
}
} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{}

SingleInstance::~SingleInstance()
{
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        delete it->first;
        ::close(it.key());
    }
    if (m_listener >= 0) {
        delete m_listenerNotifier;
        ::close(m_listener);
        ::unlink(socketPath().constData());
    }
}

bool SingleInstance::claim()
{
    if (askRunningInstance())
        return false;
    if (listen())
        return true;
    // Another instance started at the same moment and won.
    if (askRunningInstance())
        return false;
    // Without the socket the application still runs, only without this guard.
    return true;
}

QByteArray SingleInstance::socketPath()
{
    // The runtime folder is private to the user (0700), so no one else can take the name.
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                             QStringLiteral("/velmora.socket"));
}

bool SingleInstance::askRunningInstance()
{
    const auto address = addressOf(socketPath());
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool asked =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) == 0 &&
        writeAll(fd, toggleRequest);
    ::close(fd);
    return asked;
}

bool SingleInstance::listen()
{
    const QByteArray path = socketPath();
    const auto address = addressOf(path);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Nobody answered: a socket left there belongs to an instance that died.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this,
            &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        // Only this user's own programs may ask.
        ucred peer{};
        socklen_t length = sizeof(peer);
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
            peer.uid != ::getuid()) {
            ::close(client);
            continue;
        }
        auto *notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        m_clients.insert(client, {notifier, QByteArray()});
        connect(notifier, &QSocketNotifier::activated, this, [this, client] { readFrom(client); });
    }
}

void SingleInstance::readFrom(int client)
{
    auto found = m_clients.find(client);
    if (found == m_clients.end())
        return;
    char buffer[requestLimit];
    const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        closeClient(client);
        return;
    }
    QByteArray &received = found->second;
    received.append(buffer, n);
    if (received.startsWith(toggleRequest)) {
        closeClient(client);
        emit toggleRequested();
    } else if (received.size() >= toggleRequest.size() || received.size() >= requestLimit) {
        closeClient(client);
    }
}

void SingleInstance::closeClient(int client)
{
    const auto entry = m_clients.take(client);
    // The notifier may be the one whose signal runs now, so it goes later; it must not watch the
    // closed descriptor meanwhile.
    entry.first->setEnabled(false);
    entry.first->deleteLater();
    ::close(client);
}
