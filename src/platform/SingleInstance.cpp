#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {
const QByteArray toggleRequest = "toggle\n";
constexpr int answerTimeoutMs = 1000;
// A start that finds the lock taken asks this often, and for this long, until the holder listens:
// the holder may have taken the lock a moment ago and not be listening yet.
constexpr int askIntervalMs = 25;
constexpr int askPatienceMs = 3000;
// More than any request: a client that sends this much without a request is dropped.
constexpr qsizetype requestLimit = 64;

// A file in the user's runtime folder, or nothing when there is no such folder. The folder is
// private to the user (0700), so no one else can take these names.
QByteArray runtimeFile(const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QByteArray() : QFile::encodeName(folder + u'/' + name);
}

QByteArray socketPath()
{
    return runtimeFile(QStringLiteral("velmora.socket"));
}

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
    const QDeadlineTimer patience(askPatienceMs);
    for (;;) {
        switch (takeLock()) {
        case Lock::Taken:
            // Without the socket later starts cannot reach this instance, but none of them runs.
            listen();
            return true;
        case Lock::Unavailable:
            // The application still runs, only without this guard.
            return true;
        case Lock::HeldByAnother:
            break;
        }
        if (askRunningInstance())
            return false;
        if (patience.hasExpired()) {
            std::fputs("velmora: another instance runs but does not answer; this start ends\n",
                       stderr);
            return false;
        }
        // The holder is starting, or ending: it listens soon, or the lock comes free.
        QThread::msleep(askIntervalMs);
    }
}

SingleInstance::Lock SingleInstance::takeLock()
{
    const QByteArray path = runtimeFile(QStringLiteral("velmora.lock"));
    if (path.isEmpty())
        return Lock::Unavailable;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Lock::Unavailable;
    // The lock lives as long as the descriptor, which is never closed: the lock comes free only
    // when the process has ended, after its last write to the notes.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Lock::HeldByAnother : Lock::Unavailable;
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

void SingleInstance::listen()
{
    const QByteArray path = socketPath();
    const auto address = addressOf(path);
    if (!address)
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // Only the lock holder gets here: a socket left at the path belongs to an instance that died.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this,
            &SingleInstance::acceptConnections);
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
