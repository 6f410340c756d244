#include "SingleInstance.h"

#include "NotesStorage.h"
#include "PrivateFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringList>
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
// A start sends its line at once; a client that has not within this time is dropped.
constexpr int clientPatienceMs = 2000;
// More than starts made at one moment ever need; connections beyond are closed when accepted.
constexpr qsizetype clientLimit = 32;
// How long accepting rests when no descriptor is free, instead of failing again at once.
constexpr int acceptPauseMs = 500;
// Accepted in one go at most, so that connections made without pause cannot hold the event loop.
constexpr int acceptBatch = 16;
const QByteArray lockName = "velmora.lock";
const QByteArray socketName = VELMORA_APP_ID ".socket";

enum class Lock { Taken, HeldByAnother, Unavailable };

// The outcome of asking at one socket.
enum class Answer {
    Taken,
    // Nothing listens there.
    NoListener,
    // It listens but did not take this request: its queue was full, or it closed the connection
    // without an answer; or this process had no descriptor to ask with. Asked again until the
    // start's patience ends.
    NotTaken,
    // The start's patience ended during the exchange.
    Silent,
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder to hold the lock and the socket, or why there is none.
struct Folder {
    QByteArray path;
    QString problem;
};

// Qt gives the runtime folder only when it is the user's and no one else may open it (0700).
Folder runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {{},
                QStringLiteral("There is no runtime folder that only you may open "
                               "(XDG_RUNTIME_DIR).")};
    return {QFile::encodeName(folder), {}};
}

// The folder in place of the runtime folder. Someone else may have made it, or put a link there:
// it serves only as a real folder of this user's that no one else may open.
Folder fallbackFolder()
{
    const QString support = NotesStorage::standardSupportDir();
    const QString folder = support + QStringLiteral("/instance");
    std::optional<QString> failure = PrivateFiles::ensureDirectory(support);
    if (!failure)
        failure = PrivateFiles::ensureDirectory(folder);
    if (failure)
        return {{}, QStringLiteral("%1 cannot be made: %2.").arg(folder, *failure)};
    const QByteArray path = QFile::encodeName(folder);
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {{},
                QStringLiteral("%1 is not a folder of yours that only you may open.").arg(folder)};
    return {path, {}};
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

// A lock on the file `lockName` in `folder`, and its descriptor while it is held.
struct LockAttempt {
    Lock outcome;
    int fd = -1;
    QString problem;
};

LockAttempt takeLock(const QByteArray &folder)
{
    const QByteArray path = folder + '/' + lockName;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return {Lock::Unavailable, -1,
                QStringLiteral("%1: %2.").arg(QFile::decodeName(path), systemReason(errno))};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return {Lock::Taken, fd, {}};
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return {Lock::HeldByAnother, -1, {}};
    return {Lock::Unavailable, -1,
            QStringLiteral("%1: %2.").arg(QFile::decodeName(path), systemReason(error))};
}

Answer ask(const QByteArray &path, LaunchAction action, const QDeadlineTimer &deadline)
{
    const auto address = addressOf(path);
    if (!address)
        return Answer::NoListener;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Answer::NotTaken;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0) {
        const int error = errno;
        ::close(fd);
        // A full queue is an instance that listens but takes no connection now.
        return error == EAGAIN ? Answer::NotTaken : Answer::NoListener;
    }
    std::optional<QByteArray> answer;
    if (writeAll(fd, launchActionWord(action) + '\n', deadline))
        answer = readToEnd(fd, answerTaken.size(), deadline);
    ::close(fd);
    if (answer && *answer == answerTaken)
        return Answer::Taken;
    return deadline.hasExpired() ? Answer::Silent : Answer::NotTaken;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    m_acceptPause.setSingleShot(true);
    m_acceptPause.setInterval(acceptPauseMs);
    connect(&m_acceptPause, &QTimer::timeout, this,
            [this] { m_listener->notifier->setEnabled(true); });
}

SingleInstance::~SingleInstance()
{
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        delete it->notifier;
        ::close(it.key());
    }
    if (m_listener) {
        delete m_listener->notifier;
        ::close(m_listener->fd);
        ::unlink(m_listener->path.constData());
    }
}

SingleInstance::Claim SingleInstance::claim(LaunchAction action)
{
    const QDeadlineTimer patience(answerPatienceMs);
    // Looked up once: Qt warns at every look that finds no runtime folder.
    const Folder runtime = runtimeFolder();
    for (;;) {
        QStringList problems;
        QByteArray heldIn;
        for (const bool fallback : {false, true}) {
            const Folder folder = fallback ? fallbackFolder() : runtime;
            if (folder.path.isEmpty()) {
                problems.append(folder.problem);
                continue;
            }
            const LockAttempt lock = takeLock(folder.path);
            if (lock.outcome == Lock::HeldByAnother) {
                heldIn = folder.path;
                break;
            }
            if (lock.outcome == Lock::Unavailable) {
                problems.append(lock.problem);
                continue;
            }
            if (const auto failure = listen(folder.path + '/' + socketName)) {
                // Later starts could not reach this instance and would give up: the next folder
                // serves in its place, for them too.
                ::close(lock.fd);
                problems.append(*failure);
                continue;
            }
            // The lock lives as long as the descriptor, which is never closed: the lock comes
            // free only when the process has ended, after its last write to the notes.
            return Claim::Claimed;
        }
        if (heldIn.isEmpty()) {
            m_problem =
                QStringLiteral("Velmora found no private folder for its lock, so it does "
                               "not start: a second Velmora could write over your notes. ") +
                problems.join(u' ') +
                QStringLiteral(" Set XDG_RUNTIME_DIR to a folder of yours that only you "
                               "may open (mode 0700).");
            return Claim::Unavailable;
        }
        switch (ask(heldIn + '/' + socketName, action, patience)) {
        case Answer::Taken:
            return Claim::Forwarded;
        case Answer::Silent:
            return Claim::NotAnswering;
        case Answer::NoListener:
        case Answer::NotTaken:
            break;
        }
        if (patience.hasExpired())
            return Claim::NotAnswering;
        // The holder is starting, ending or busy: it listens soon, the lock comes free, or it
        // takes the request at a later try.
        QThread::msleep(askIntervalMs);
    }
}

QString SingleInstance::problem() const
{
    return m_problem;
}

std::optional<QString> SingleInstance::listen(const QByteArray &path)
{
    const auto address = addressOf(path);
    if (!address)
        return QStringLiteral("%1 is too long for the address of a socket (at most %2 bytes).")
            .arg(QFile::decodeName(path))
            .arg(sizeof(sockaddr_un::sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return QStringLiteral("%1: %2.").arg(QFile::decodeName(path), systemReason(errno));
    // Only the lock holder gets here: a socket left at the path belongs to an instance that died.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 4) != 0) {
        const int error = errno;
        ::close(fd);
        return QStringLiteral("%1: %2.").arg(QFile::decodeName(path), systemReason(error));
    }
    m_listener = Listener{fd, new QSocketNotifier(fd, QSocketNotifier::Read, this), path};
    connect(m_listener->notifier, &QSocketNotifier::activated, this,
            &SingleInstance::acceptConnections);
    return std::nullopt;
}

void SingleInstance::acceptConnections()
{
    for (int accepted = 0; accepted < acceptBatch; ++accepted) {
        const int client =
            ::accept4(m_listener->fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == ECONNABORTED || errno == EINTR)
                continue;
            // The connection stays queued; trying again at once would fail as often as the event
            // loop turns.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                pauseAccepting();
            return;
        }
        // Only this user's own programs may ask, and only a few at once.
        ucred peer{};
        socklen_t length = sizeof(peer);
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
            peer.uid != ::getuid() || m_clients.size() >= clientLimit) {
            ::close(client);
            continue;
        }
        auto *notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto *patience = new QTimer(this);
        patience->setSingleShot(true);
        m_clients.insert(client, {notifier, patience, QByteArray()});
        connect(notifier, &QSocketNotifier::activated, this, [this, client] { readFrom(client); });
        connect(patience, &QTimer::timeout, this, [this, client] { closeClient(client); });
        patience->start(clientPatienceMs);
    }
}

void SingleInstance::pauseAccepting()
{
    m_listener->notifier->setEnabled(false);
    m_acceptPause.start();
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
    closeClient(client);
    if (answered)
        emit actionRequested(*action);
}

void SingleInstance::closeClient(int client)
{
    const auto entry = m_clients.take(client);
    // The notifier or the timer may be the one whose signal runs now, so they go later; the
    // notifier must not watch the closed descriptor meanwhile.
    entry.notifier->setEnabled(false);
    entry.notifier->deleteLater();
    entry.patience->stop();
    entry.patience->deleteLater();
    ::close(client);
}
