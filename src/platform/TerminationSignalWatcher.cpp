/*
 * Installs one handler for the three termination signals; it writes a byte into a socket pair. A
 * notifier on the other end reads that byte and emits terminationRequested on the event loop's
 * thread. When the pair cannot be made, no handler is installed and the signals keep their default
 * effect.
 */
#include "TerminationSignalWatcher.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

// The handler may only do async-signal-safe work: it writes one byte for the event loop to read.
int signalSocket[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

constexpr int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

TerminationSignalWatcher::TerminationSignalWatcher(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalSocket[1], &byte, 1);
        emit terminationRequested();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : watchedSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    // The default actions come back before the sockets close, so no handler writes to a closed
    // descriptor.
    for (const int signal : watchedSignals)
        ::signal(signal, SIG_DFL);
    delete m_notifier;
    for (int &fd : signalSocket) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
