#include "SingleInstance.h"
#include "TestHome.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartNeverRunsBesideTheFirst_data();
    void secondStartNeverRunsBesideTheFirst();
    void startSaysOnlyWhatItKnows_data();
    void startSaysOnlyWhatItKnows();
    void floodOfIdleClientsLeavesTheHolderAnswering_data();
    void floodOfIdleClientsLeavesTheHolderAnswering();
};

namespace {

constexpr int startUp = 10000;

QString runtimeFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

QByteArray runtimePath(const QString &name)
{
    return QFile::encodeName(runtimeFolder() + u'/' + name);
}

bool connectSocket(int fd, const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
}

// A connected Unix stream socket of this process, or -1.
int connectTo(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (connectSocket(fd, path))
        return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// A socket listening at `path` in the way of a running instance, or -1.
int listenAt(const QByteArray &path, int backlog)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 &&
        ::listen(fd, backlog) == 0)
        return fd;
    ::close(fd);
    return -1;
}

// Whether the other end has closed the connection.
bool hungUp(int fd)
{
    char byte;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN);
}

// What a start made on another thread claims, while this thread's instance answers.
std::optional<SingleInstance::Claim> claimElsewhere(LaunchAction action)
{
    std::optional<SingleInstance::Claim> claim;
    std::unique_ptr<QThread> thread(QThread::create([&claim, action] {
        SingleInstance other;
        claim = other.claim(action);
    }));
    thread->start();
    // Meanwhile this thread answers; the start gives up within its own patience.
    const bool ended = QTest::qWaitFor([&thread] { return thread->isFinished(); }, startUp);
    thread->wait();
    return ended ? claim : std::nullopt;
}

// Counts the notifications of sockets that became readable, wherever they go.
class SocketActivations : public QObject {
public:
    SocketActivations() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::SockAct;
        return false;
    }
};

// Raises the limit of open descriptors as far as `wanted` for one test, to hold a flood of
// connections.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t wanted)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit raised = m_saved;
        raised.rlim_cur = std::min(wanted, m_saved.rlim_max);
        m_current = ::setrlimit(RLIMIT_NOFILE, &raised) == 0 ? raised.rlim_cur : m_saved.rlim_cur;
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    rlim_t current() const { return m_current; }

private:
    rlimit m_saved{};
    rlim_t m_current = 0;
};

QString userName()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The notes a start of the app would load from the folders it was given.
qsizetype storedNoteCount(const TestHome &home, const QString &dataHome)
{
    return NotesLibrary(home.preferences(), home.path() + u'/' + dataHome + "/Velmora")
        .store()
        .notes()
        .size();
}

// What another instance shows a start: it holds the lock, and at its socket it takes no
// connection or closes them unanswered.
class FakeHolder {
public:
    explicit FakeHolder(const QString &kind)
        : m_lock(
              ::open(runtimePath("velmora.lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        ::flock(m_lock, LOCK_EX);
        const QByteArray current = runtimePath(VELMORA_APP_ID ".socket");
        if (kind == "queue full") {
            m_current = listenAt(current, 0);
            for (int fd; (fd = connectTo(current)) >= 0;)
                m_waiting.append(fd);
        } else if (kind == "closes without an answer") {
            m_current = listenAt(current, 4);
            m_closer = std::thread([this] {
                for (int fd; (fd = ::accept(m_current, nullptr, nullptr)) >= 0;)
                    ::close(fd);
            });
        }
    }

    ~FakeHolder()
    {
        // Ends the accepting thread.
        ::shutdown(m_current, SHUT_RDWR);
        if (m_closer.joinable())
            m_closer.join();
        for (const int fd : std::as_const(m_waiting))
            ::close(fd);
        for (const int fd : {m_current, m_lock})
            ::close(fd);
    }

private:
    int m_lock;
    int m_current = -1;
    QList<int> m_waiting;
    std::thread m_closer;
};

} // namespace

void TestSingleInstance::secondStartNeverRunsBesideTheFirst_data()
{
    QTest::addColumn<bool>("runtimeVariable"); // XDG_RUNTIME_DIR points to a private folder
    QTest::addColumn<QString>("lockFolder");   // a folder planted at the lock's path
    QTest::addColumn<QString>("dataHome");     // XDG_DATA_HOME, relative to the home
    QTest::addColumn<bool>("fallbackLink");    // a link in place of the fallback folder
    QTest::addColumn<QString>("refusal");      // a part of the message, or empty when it runs

    QTest::newRow("runtime folder") << true << QString() << "data" << false << QString();
    // What another user can make of the default folder: /tmp/runtime-<user> open to all. A file
    // or a link in its place reads the same: no runtime folder.
    QTest::newRow("runtime folder made by someone else")
        << false << QString() << "data" << false << QString();
    QTest::newRow("folder planted at the lock") << true << "velmora.lock"
                                                << "data" << false << QString();
    QTest::newRow("no private folder at all")
        << false << QString() << "data" << true << "data/Velmora/instance";
    // A socket address holds 107 bytes.
    QTest::newRow("fallback folder too deep for a socket")
        << false << QString() << "data/" + QString(100, u'd') << false << "too long";
}

// Two instances would each save their own list over the other's: a note typed in one is lost
// when the other saves. When the lock cannot be had anywhere, Velmora does not start at all.
void TestSingleInstance::secondStartNeverRunsBesideTheFirst()
{
    QFETCH(bool, runtimeVariable);
    QFETCH(QString, lockFolder);
    QFETCH(QString, dataHome);
    QFETCH(bool, fallbackLink);
    QFETCH(QString, refusal);
    TestHome home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path() + u'/' + dataHome);
    if (!runtimeVariable) {
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", home.path() + "/tmp");
        const QString shared = home.path() + "/tmp/runtime-" + userName();
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    }
    if (!lockFolder.isEmpty())
        QVERIFY(QDir().mkpath(runtimeFolder() + u'/' + lockFolder));
    if (fallbackLink) {
        QVERIFY(QDir().mkpath(home.path() + "/private"));
        QVERIFY(QDir().mkpath(home.path() + "/data/Velmora"));
        QVERIFY(QFile::link(home.path() + "/private", home.path() + "/data/Velmora/instance"));
    }
    const QString backup = home.path() + u'/' + dataHome + "/Velmora/notes.json";
    const auto start = [&environment](QProcess &process, const QStringList &arguments) {
        process.setProcessEnvironment(environment);
        process.start(VELMORA_APP, arguments);
    };

    QProcess first;
    start(first, {});
    if (!refusal.isEmpty()) {
        QVERIFY(first.waitForFinished(startUp));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 1);
        const QString message = QString::fromLocal8Bit(first.readAllStandardError());
        QVERIFY2(message.contains(refusal), qPrintable(message));
        QVERIFY(!QFileInfo::exists(home.preferencesPath()));
        QVERIFY(!QFileInfo::exists(home.primaryPath()));
        QVERIFY(!QFileInfo::exists(backup));
        return;
    }
    // The first start adds a note and saves it once it runs.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(backup), startUp);

    QProcess second;
    start(second, {"--new-note"});
    const bool ended = second.waitForFinished(startUp);
    if (!ended)
        second.kill();
    QVERIFY2(ended, "the second start runs beside the first");
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    // The first one took the action and saved it when quitting.
    first.terminate();
    QVERIFY(first.waitForFinished(startUp));
    QCOMPARE(storedNoteCount(home, dataHome), 2);
}

void TestSingleInstance::startSaysOnlyWhatItKnows_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<SingleInstance::Claim>("claim");

    // Too busy to take the connection: that says nothing about its version.
    QTest::newRow("queue full") << "queue full" << SingleInstance::Claim::NotAnswering;
    QTest::newRow("closes without an answer")
        << "closes without an answer" << SingleInstance::Claim::NotAnswering;
}

// A start that cannot get its action through says the running instance did not answer.
void TestSingleInstance::startSaysOnlyWhatItKnows()
{
    QFETCH(QString, holder);
    QFETCH(SingleInstance::Claim, claim);
    TestHome home;
    const FakeHolder running(holder);

    SingleInstance instance;
    QCOMPARE(instance.claim(LaunchAction::NewNote), claim);
}

void TestSingleInstance::floodOfIdleClientsLeavesTheHolderAnswering_data()
{
    QTest::addColumn<bool>("descriptorsRunOut");

    QTest::newRow("idle clients") << false;
    QTest::newRow("descriptors run out") << true;
}

// Programs of the user that connect and never send must not take the running instance down,
// nor keep later starts from reaching it.
void TestSingleInstance::floodOfIdleClientsLeavesTheHolderAnswering()
{
    QFETCH(bool, descriptorsRunOut);
    const int flood = 1100;
    // Room for the flood and, once it is over, a few thousand spare descriptors to run out of.
    const DescriptorLimit limit(4096);
    if (limit.current() < 2 * flood)
        QSKIP("the limit of open descriptors cannot be raised enough for the flood");
    TestHome home;
    SingleInstance holder;
    QCOMPARE(holder.claim(LaunchAction::Toggle), SingleInstance::Claim::Claimed);
    QSignalSpy requested(&holder, &SingleInstance::actionRequested);

    QList<int> clients;
    const QByteArray path = runtimePath(VELMORA_APP_ID ".socket");
    // The holder takes a few at a time: the others wait until it has.
    const QDeadlineTimer patience(startUp);
    while (clients.size() < flood && !patience.hasExpired()) {
        const int fd = connectTo(path);
        if (fd >= 0)
            clients.append(fd);
        else
            QCoreApplication::processEvents();
    }
    QCOMPARE(clients.size(), flood);
    const auto openClients = [&clients] {
        return int(
            std::count_if(clients.cbegin(), clients.cend(), [](int fd) { return !hungUp(fd); }));
    };
    // At most a few wait at a time; the rest are closed at once.
    QCoreApplication::processEvents();
    QVERIFY2(openClients() < 100, qPrintable(QString::number(openClients())));
    // Those that wait are dropped after a while.
    QTRY_COMPARE_WITH_TIMEOUT(openClients(), 0, startUp);

    if (descriptorsRunOut) {
        // Made while there is room: its connection needs no descriptor.
        const int late = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        QList<int> spare;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            spare.append(fd);
        QCOMPARE(errno, EMFILE);
        QVERIFY(connectSocket(late, path));
        // The connection waits while no descriptor is free, without waking the holder over and
        // over.
        SocketActivations activations;
        for (int i = 0; i < 100; ++i)
            QCoreApplication::processEvents();
        const int count = activations.count;
        for (const int fd : std::as_const(spare))
            ::close(fd);
        QVERIFY2(count < 5, qPrintable(QString::number(count)));
        clients.append(late);
        QTRY_COMPARE_WITH_TIMEOUT(openClients(), 0, startUp);
    }

    QCOMPARE(claimElsewhere(LaunchAction::NewNote), SingleInstance::Claim::Forwarded);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().value<LaunchAction>(), LaunchAction::NewNote);
    for (const int fd : std::as_const(clients))
        ::close(fd);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
