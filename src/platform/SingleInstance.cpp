#include "SingleInstance.h"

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
#include <cstring>
#include <optional>

namespace {
const QByteArray answerTaken = "ok\n";
// A start waits this long for the running instance to take its action. The instance may have
// taken the lock a moment ago and not listen yet: meanwhile the start asks again at this interval.
constexpr int answerPatienceMs = 2000;
constexpr int askIntervalMs = 25;
// More than any request: a client that sends this much without a whole line is dropped.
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
    return runtimeFile(QStringLiteral(VELMORA_APP_ID ".socket"));
}

// Where the previous release listens, and where its starts ask: served beside the new name for
// this release, so that starts of either release reach a running instance of the other.
QByteArray previousReleaseSocketPath()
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

bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd ready{fd, events, 0};
        const int n = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

bool writeAll(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
        const ssize_t n =
            ::send(fd, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        written += std::max<ssize_t>(n, 0);
    }
    return true;
}

// What the peer sends until it closes the connection, at most `limit` bytes; nothing when the
// deadline passes first.
std::optional<QByteArray> readToEnd(int fd, qsizetype limit, const QDeadlineTimer &deadline)
{
    QByteArray received;
    char buffer[requestLimit];
    while (received.size() < limit) {
        if (!waitFor(fd, POLLIN, deadline))
            return std::nullopt;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            break;
        received.append(buffer, std::max<ssize_t>(n, 0));
    }
    return received;
}
} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{}

SingleInstance::~SingleInstance()
{
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        delete it->notifier;
        ::close(it.key());
    }
    for (const Listener &listener : std::as_const(m_listeners)) {
        delete listener.notifier;
        ::close(listener.fd);
        ::unlink(listener.path.constData());
    }
}

SingleInstance::Claim SingleInstance::claim(LaunchAction action)
{
    const QDeadlineTimer patience(answerPatienceMs);
    for (;;) {
        switch (takeLock()) {
        case Lock::Taken:
            // Without the sockets later starts cannot reach this instance, but none of them runs.
            listen(socketPath(), false);
            listen(previousReleaseSocketPath(), true);
            return Claim::Claimed;
        case Lock::Unavailable:
            // The application still runs, only without this guard.
            return Claim::Claimed;
        case Lock::HeldByAnother:
            break;
        }
        Answer answer = ask(socketPath(), action, false, patience);
        if (answer == Answer::NoListener)
            answer = ask(previousReleaseSocketPath(), action, true, patience);
        switch (answer) {
        case Answer::Taken:
            return Claim::Forwarded;
        case Answer::Refused:
            return Claim::Outdated;
        case Answer::Silent:
            return Claim::NotAnswering;
        case Answer::NoListener:
            break;
        }
        if (patience.hasExpired())
            return Claim::NotAnswering;
        // The holder is starting, or ending: it listens soon, or the lock comes free.
        QThread::msleep(askIntervalMs);
    }
}

SingleInstance::Lock SingleInstance::takeLock()
{
    // The lock keeps the previous release's name: an instance of either release excludes the
    // other.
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

// The previous release answers nothing: it reads "toggle\n", closes the connection and toggles.
// Only a toggle is sent to it; other actions are only asked whether it listens.
SingleInstance::Answer SingleInstance::ask(const QByteArray &path, LaunchAction action,
                                           bool previousRelease, const QDeadlineTimer &deadline)
{
    const auto address = addressOf(path);
    if (!address)
        return Answer::NoListener;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Answer::NoListener;
    // A full backlog (EAGAIN) is an instance that takes no connections: asked again until the
    // deadline, like one that does not listen yet.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0) {
        ::close(fd);
        return Answer::NoListener;
    }
    if (previousRelease && action != LaunchAction::Toggle) {
        ::close(fd);
        return Answer::Refused;
    }
    std::optional<QByteArray> answer;
    if (writeAll(fd, launchActionWord(action) + '\n', deadline))
        answer = readToEnd(fd, answerTaken.size(), deadline);
    ::close(fd);
    if (!answer)
        return Answer::Silent;
    return *answer == answerTaken || previousRelease ? Answer::Taken : Answer::Refused;
}

void SingleInstance::listen(const QByteArray &path, bool previousRelease)
{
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
    const Listener listener{fd, new QSocketNotifier(fd, QSocketNotifier::Read, this), path,
                            previousRelease};
    connect(listener.notifier, &QSocketNotifier::activated, this,
            [this, listener] { acceptConnections(listener); });
    m_listeners.append(listener);
}

void SingleInstance::acceptConnections(const Listener &listener)
{
    for (;;) {
        const int client = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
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
        m_clients.insert(client, {notifier, QByteArray(), listener.previousRelease});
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
    QByteArray &received = found->received;
    received.append(buffer, n);
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        if (received.size() >= requestLimit)
            closeClient(client);
        return;
    }
    std::optional<LaunchAction> action = launchActionFromWord(received.first(end));
    // The answer is one short line into an empty socket buffer: it does not block. It fails when
    // the start has given up and closed its end.
    const bool answered =
        action && ::send(client, answerTaken.constData(), size_t(answerTaken.size()),
                         MSG_NOSIGNAL | MSG_DONTWAIT) == answerTaken.size();
    if (!answered && !found->previousRelease)
        action.reset();
    closeClient(client);
    if (action)
        emit actionRequested(*action);
}

void SingleInstance::closeClient(int client)
{
    const auto entry = m_clients.take(client);
    // The notifier may be the one whose signal runs now, so it goes later; it must not watch the
    // closed descriptor meanwhile.
    entry.notifier->setEnabled(false);
    entry.notifier->deleteLater();
    ::close(client);
}
