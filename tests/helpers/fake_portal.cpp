// The desktop portal as a program of its own, for tests of the application beside a portal it
// cannot block: it offers screenshots (version 4), global shortcuts (version 1) and a dark colour
// scheme, and replies to every call only after DELAY milliseconds.
//   fake_portal DELAY
// It prints "ready" once it owns the portal's name, and "replied" after the first reply went out.
// A line "activate ID" on its standard input presses the global shortcut ID.

#include "FakeDesktopPortal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    FakeDesktopPortal portal({{QStringLiteral("org.freedesktop.portal.Screenshot"), 4},
                              {FakeDesktopPortal::shortcutsInterface, 1}},
                             1);
    portal.setReplyDelay(std::chrono::milliseconds(std::stoi(argv[1])));
    bool replied = false;
    portal.onReplySent([&replied] {
        if (!std::exchange(replied, true)) {
            std::puts("replied");
            std::fflush(stdout);
        }
    });
    if (!portal.start())
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t size = ::read(0, buffer, sizeof buffer);
        if (size <= 0) {
            input.setEnabled(false);
            app.quit();
            return;
        }
        pending.append(buffer, size);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.startsWith("activate "))
                portal.activate(QString::fromUtf8(line.mid(9)));
        }
    });
    return app.exec();
}
