/*
 * Exercises Updater and UpdaterController against servers on the loopback address. It covers
 * VersionNumber parsing and ordering, how a feed's status, body and size become an Outcome,
 * refused addresses, the once-a-day schedule kept in the LastUpdateCheck preference, a user check
 * joining a running scheduled one, the alerts shown, and where the feed address comes from.
 * FeedServer answers each complete request head with one canned response and can hold answers
 * back; EndlessFeedServer streams an unending chunked body from a thread of its own. makeUpdater
 * builds an Updater on the check program named by the build macro with a fixed clock, and check()
 * starts a user check and waits for checkFinished.
 */
#include "Alert.h"
#include "TestHome.h"
#include "Updater.h"
#include "UpdaterController.h"
#include "VersionNumber.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// The update check against a feed this test serves on 127.0.0.1, through the real check program.
class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    void versionsCompareAsDottedNumbers_data();
    void versionsCompareAsDottedNumbers();
    void checkReadsTheFeed_data();
    void checkReadsTheFeed();
    void refusedAddressesAreNotFetched_data();
    void refusedAddressesAreNotFetched();
    void scheduledCheckRunsOnceADay_data();
    void scheduledCheckRunsOnceADay();
    void userCheckTakesOverARunningScheduledCheck();
    void userHearsEveryOutcomeAndTheScheduleOnlyOfNewVersions_data();
    void userHearsEveryOutcomeAndTheScheduleOnlyOfNewVersions();
    void feedAddressComesFromThePreferenceFirst();
    void endlessBodyIsCutOffAtTheLimit();
};

// Stands in for the desktop's browser.
class Browser : public QObject {
    Q_OBJECT

public:
    // URLs handed to open, in order; open is Q_INVOKABLE because QDesktopServices::setUrlHandler
    // calls it by name.
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

namespace {

// Answers every request on a loopback port with one canned HTTP response, at once or, while it
// holds, once it is released.
class FeedServer : public QObject {
public:
    FeedServer()
    {
        // LocalHost with no port given lets the system choose a free one, which url() then reads
        // from serverPort.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Peeks up to 64 KB without consuming it, so a head split across several reads
                    // is seen whole once its blank line arrives.
                    if (!socket->peek(1 << 16).contains("\r\n\r\n"))
                        return;
                    socket->disconnect(this);
                    // Counted as soon as a full request head arrives, whether it is answered or
                    // held.
                    ++m_requests;
                    if (m_holding)
                        m_held.append(socket);
                    else
                        answer(socket);
                });
                // Each socket deletes itself once the client or the answer closes it.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void hold() { m_holding = true; }
    // Nothing listens on the port any more.
    void close() { m_server.close(); }

    // std::exchange empties the held list before answering, so every socket held so far is
    // answered exactly once.
    void release()
    {
        m_holding = false;
        for (QTcpSocket *socket : std::exchange(m_held, {}))
            answer(socket);
    }

    QUrl url(const QString &path = QStringLiteral("/feed.json")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // Each line of extraHeaders must end in CRLF. Without Content-Length the body runs until the
    // connection closes, which is how the unannounced oversized row is built.
    void respond(int status, const QByteArray &body, bool announceLength = true,
                 const QByteArray &extraHeaders = {})
    {
        m_response = "HTTP/1.1 " + QByteArray::number(status) + " Whatever\r\n" + extraHeaders +
                     "Connection: close\r\n";
        if (announceLength)
            m_response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        m_response += "\r\n" + body;
    }

    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket *socket)
    {
        socket->write(m_response);
        // disconnectFromHost lets pending writes finish before the socket closes, so the whole
        // response goes out.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_response;
    int m_requests = 0;
    bool m_holding = false;
    QList<QTcpSocket *> m_held;
};

// Serves one endless chunked body on a loopback port from a thread of its own, as fast as the
// reader takes it, until the reader goes or a bound is reached.
class EndlessFeedServer {
public:
    EndlessFeedServer()
    {
        // A port of 0 in the address lets bind pick one, which getsockname then reads back. If any
        // step fails, no thread starts and the port stays 0.
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // m_stop and the shutdown come before join so that a serve() still in accept4 or send can end.
    ~EndlessFeedServer()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(m_port)); }
    qint64 bytesSent() const { return m_sent; }

private:
    void serve()
    {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        QByteArray request;
        char buffer[4096];
        // Reads until the request head ends, or the client closes or errs.
        while (!request.contains("\r\n\r\n")) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, got);
        }
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n";
        // Each chunk announces 0x10000 bytes in hex and carries exactly that many spaces, so the
        // body stays valid chunked encoding forever.
        const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, ' ') + "\r\n";
        bool open = ::send(client, head.constData(), head.size(), MSG_NOSIGNAL) > 0;
        // The bound only keeps a broken reader from filling the machine.
        constexpr qint64 bound = qint64(4) << 30;
        while (open && !m_stop && m_sent < bound) {
            const ssize_t sent = ::send(client, chunk.constData(), chunk.size(), MSG_NOSIGNAL);
            open = sent > 0;
            // Only successful sends add to the count; a failed send ends the loop.
            m_sent += std::max<ssize_t>(sent, 0);
        }
        ::close(client);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    // Atomic because the test thread reads the count and sets the stop flag while serve() runs.
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_sent = 0;
};

// The largest peak memory of the programs this test ran and waited for, in KB.
long peakOfChildrenKB()
{
    // ru_maxrss is the largest single peak among waited-for children, not a sum, so growth is
    // measured against a baseline.
    rusage usage = {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

QByteArray feed(const QByteArray &version, const QByteArray &url = "https://example.org/r/1.2.0",
                const QByteArray &notes = "Faster search.")
{
    // Plain concatenation with no escaping, so each argument must be free of quotes and
    // backslashes.
    return R"({"version": ")" + version + R"(", "url": ")" + url + R"(", "notes": ")" + notes +
           R"("})";
}

// A fixed clock, so that schedule times and the stored check time can be compared exactly.
const QDateTime fakeNow = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

std::unique_ptr<Updater> makeUpdater(const TestHome &home, const QUrl &url,
                                     const QString &current = QStringLiteral("1.0"))
{
    // The current version is dereferenced without a check, so it must always be readable.
    return std::make_unique<Updater>(QStringLiteral(VELMORA_UPDATE_CHECK_PROGRAM), url,
                                     *VersionNumber::parse(current), home.preferences(),
                                     [] { return fakeNow; });
}

// Runs the user's check to its end.
std::optional<Updater::Outcome> check(Updater &updater)
{
    std::optional<Updater::Outcome> outcome;
    QObject::connect(&updater, &Updater::checkFinished,
                     [&outcome](const Updater::Outcome &finished) { outcome = finished; });
    updater.checkForUpdates();
    // Gives up after 20 seconds and returns nullopt, which the callers' QVERIFY(outcome) reports.
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000))
        return std::nullopt;
    return outcome;
}

} // namespace

void TestUpdateCheck::versionsCompareAsDottedNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // of a against b; 2: a cannot be read

    QTest::newRow("numbers, not text") << "1.10.0"
                                       << "1.9.3" << 1;
    QTest::newRow("older") << "0.9"
                           << "0.10" << -1;
    // A v or V prefix, surrounding spaces and missing trailing zeros do not change the value; an
    // extra fourth part does.
    QTest::newRow("v prefix and missing zero") << "v1.2"
                                               << "1.2.0" << 0;
    QTest::newRow("capital V, spaces") << " V2 "
                                       << "1.99.99" << 1;
    QTest::newRow("more numbers") << "1.2.0.1"
                                  << "1.2" << 1;
    QTest::newRow("suffix") << "1.2.0-beta"
                            << "1.0" << 2;
    QTest::newRow("empty part") << "1..2"
                                << "1.0" << 2;
    QTest::newRow("trailing dot") << "1.2."
                                  << "1.0" << 2;
    QTest::newRow("empty") << ""
                           << "1.0" << 2;
    QTest::newRow("v alone") << "v"
                             << "1.0" << 2;
    QTest::newRow("sign") << "+1.2"
                          << "1.0" << 2;
    QTest::newRow("past 32 bits") << "4294967296.0"
                                  << "1.0" << 2;
}

void TestUpdateCheck::versionsCompareAsDottedNumbers()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);

    const auto first = VersionNumber::parse(a);
    const auto second = VersionNumber::parse(b);
    // Every b in the rows is readable; only a may fail to parse.
    QVERIFY(second);
    QCOMPARE(first.has_value(), order != 2);
    if (!first)
        return;
    // The three-way result is folded to -1, 0 or 1 to match the order column.
    const auto compared = *first <=> *second;
    QCOMPARE(compared < 0 ? -1 : compared > 0 ? 1 : 0, order);
    QCOMPARE(*first == *second, order == 0);
}

void TestUpdateCheck::checkReadsTheFeed_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<Updater::Outcome::Kind>("kind");
    QTest::addColumn<QString>("failure"); // a part of the sentence

    using Kind = Updater::Outcome::Kind;
    // The 70 KB of notes puts the body over the 64 KB limit whether or not its length is
    // announced.
    const QByteArray big = feed("2.0", "https://example.org/r", QByteArray(70 * 1024, 'x'));
    QTest::newRow("newer") << 200 << feed("1.2.0") << true << Kind::NewerVersion << QString();
    QTest::newRow("same") << 200 << feed("v1.0.0") << true << Kind::UpToDate << QString();
    QTest::newRow("older") << 200 << feed("0.9.3") << true << Kind::UpToDate << QString();
    QTest::newRow("malformed") << 200 << QByteArray(R"({"version": "1.2.0", )") << true
                               << Kind::Failed << "could not be read";
    QTest::newRow("not an object")
        << 200 << QByteArray(R"(["1.2.0"])") << true << Kind::Failed << "could not be read";
    QTest::newRow("unreadable version")
        << 200 << feed("1.2-beta") << true << Kind::Failed << "cannot read: \u201C1.2-beta\u201D";
    QTest::newRow("plain HTTP download page")
        << 200 << feed("1.2.0", "http://example.org/r") << true << Kind::Failed << "HTTPS";
    QTest::newRow("oversized") << 200 << big << true << Kind::Failed << "larger than 64 KB";
    QTest::newRow("oversized, length not told")
        << 200 << big << false << Kind::Failed << "larger than 64 KB";
    QTest::newRow("HTTP error") << 404 << QByteArray("gone") << true << Kind::Failed << "HTTP 404";
}

void TestUpdateCheck::checkReadsTheFeed()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, announceLength);
    QFETCH(Updater::Outcome::Kind, kind);
    QFETCH(QString, failure);

    TestHome home;
    FeedServer server;
    server.respond(status, body, announceLength);
    const auto updater = makeUpdater(home, server.url());
    const auto outcome = check(*updater);
    QVERIFY(outcome);
    // Each row must make exactly one request.
    QCOMPARE(server.requests(), 1);
    QCOMPARE(outcome->kind, kind);
    QVERIFY(outcome->userInitiated);
    QVERIFY2(outcome->failure.contains(failure), qPrintable(outcome->failure));
    if (kind == Updater::Outcome::Kind::NewerVersion) {
        QCOMPARE(outcome->feed.version.toString(), QString("1.2.0"));
        QCOMPARE(outcome->feed.downloadPage, QUrl("https://example.org/r/1.2.0"));
        QCOMPARE(outcome->feed.notes, QString("Faster search."));
    }
    // Whatever the answer, the time of the check is all that is kept.
    QCOMPARE(home.preferences().number(PreferenceKey::LastUpdateCheck),
             double(fakeNow.toSecsSinceEpoch()));
}

void TestUpdateCheck::refusedAddressesAreNotFetched_data()
{
    QTest::addColumn<QString>("feedUrl"); // %1: the server's port
    QTest::addColumn<QByteArray>("redirect");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("failure");

    QTest::newRow("redirect to plain HTTP")
        << "http://127.0.0.1:%1/feed.json" << QByteArray("http://example.org/feed.json") << true
        << "not secure";
    QTest::newRow("plain HTTP elsewhere")
        << "http://example.org:%1/feed.json" << QByteArray() << true << "not a secure";
    QTest::newRow("not a web address")
        << "ftp://127.0.0.1:%1/feed.json" << QByteArray() << true << "not a secure";
    QTest::newRow("unreachable") << "http://127.0.0.1:%1/feed.json" << QByteArray() << false
                                 << "could not reach";
}

void TestUpdateCheck::refusedAddressesAreNotFetched()
{
    QFETCH(QString, feedUrl);
    QFETCH(QByteArray, redirect);
    QFETCH(bool, listening);
    QFETCH(QString, failure);

    TestHome home;
    FeedServer server;
    // Every request gets a 302 to the row's Location, even though only the redirect row is meant
    // to reach the server.
    server.respond(302, {}, true, "Location: " + redirect + "\r\n");
    if (!listening)
        server.close();
    const auto updater =
        makeUpdater(home, QUrl(feedUrl.arg(server.url().port())), QStringLiteral("1.0"));
    const auto outcome = check(*updater);
    QVERIFY(outcome);
    QCOMPARE(outcome->kind, Updater::Outcome::Kind::Failed);
    QVERIFY2(outcome->failure.contains(failure), qPrintable(outcome->failure));
    // Addresses refused before fetching, and the closed port, must leave the request count at 0.
    QCOMPARE(server.requests(), redirect.isEmpty() ? 0 : 1);
}

void TestUpdateCheck::scheduledCheckRunsOnceADay_data()
{
    QTest::addColumn<qint64>("lastCheck"); // seconds before the fake now; 0: never checked
    QTest::addColumn<qint64>("nextCheck"); // seconds after it

    const qint64 hour = 3600;
    QTest::newRow("never checked: a few seconds after the start") << qint64(0) << qint64(5);
    // An hour ago puts the next check 23 hours ahead; a last check in the future counts as a day
    // from now.
    QTest::newRow("an hour ago: a day after it") << hour << 23 * hour;
    QTest::newRow("a day ago") << 24 * hour << qint64(5);
    QTest::newRow("a week ago") << 7 * 24 * hour << qint64(5);
    QTest::newRow("clock set back: a day from now") << -10 * 24 * hour << 24 * hour;
}

void TestUpdateCheck::scheduledCheckRunsOnceADay()
{
    QFETCH(qint64, lastCheck);
    QFETCH(qint64, nextCheck);

    TestHome home;
    FeedServer server;
    server.respond(200, feed("1.0"));
    if (lastCheck != 0) {
        home.preferences().setNumber(PreferenceKey::LastUpdateCheck,
                                     double(fakeNow.toSecsSinceEpoch() - lastCheck));
    }
    const auto updater = makeUpdater(home, server.url());
    // No check is scheduled until startScheduledChecks is called.
    QCOMPARE(updater->nextScheduledCheck(), std::nullopt);
    // The 5-second delay is what the "a few seconds after the start" rows expect.
    updater->startScheduledChecks(std::chrono::seconds(5));
    QCOMPARE(updater->nextScheduledCheck(), fakeNow.addSecs(nextCheck));

    // A check puts the next one a day after it.
    QVERIFY(check(*updater));
    // A finished user check moves the schedule to a day after the fixed now.
    QCOMPARE(updater->nextScheduledCheck(), fakeNow.addDays(1));
}

void TestUpdateCheck::userCheckTakesOverARunningScheduledCheck()
{
    TestHome home;
    FeedServer server;
    server.respond(200, feed("1.0"));
    const auto updater = makeUpdater(home, server.url());
    QSignalSpy finished(updater.get(), &Updater::checkFinished);

    // The scheduled check runs when it is due; the user asks while it runs: that check answers
    // the user, and no second one runs.
    server.hold();
    updater->startScheduledChecks(std::chrono::milliseconds(0));
    // Waits until the scheduled check's request has reached the server.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests(), 1, 20000);
    updater->checkForUpdates();
    server.release();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    // The one outcome comes from the scheduled check yet is marked as the user's.
    QVERIFY(finished.first().at(0).value<Updater::Outcome>().userInitiated);
    QCOMPARE(server.requests(), 1);
}

void TestUpdateCheck::userHearsEveryOutcomeAndTheScheduleOnlyOfNewVersions_data()
{
    QTest::addColumn<bool>("userInitiated");
    QTest::addColumn<QByteArray>("version"); // empty: the server fails
    QTest::addColumn<QString>("message");    // empty: nothing is shown

    // The message keeps the feed's numbers as written, dropping only the v prefix; a scheduled
    // check stays silent unless a newer version is found.
    QTest::newRow("user, newer") << true << QByteArray("9.1") << "Velmora 9.1 is available";
    QTest::newRow("schedule, newer")
        << false << QByteArray("v9.1.0") << "Velmora 9.1.0 is available";
    QTest::newRow("user, same") << true << QByteArray("0.9") << "Velmora is up to date";
    QTest::newRow("schedule, same") << false << QByteArray("0.9") << QString();
    QTest::newRow("user, failed") << true << QByteArray() << "Velmora could not check for updates";
    QTest::newRow("schedule, failed") << false << QByteArray() << QString();
}

void TestUpdateCheck::userHearsEveryOutcomeAndTheScheduleOnlyOfNewVersions()
{
    QFETCH(bool, userInitiated);
    QFETCH(QByteArray, version);
    QFETCH(QString, message);

    TestHome home;
    FeedServer server;
    if (version.isEmpty())
        server.respond(500, "broken");
    else
        server.respond(200, feed(version));
    home.preferences().setString(PreferenceKey::UpdateFeedURL, server.url().toString());
    // Reads the feed address from the preference just set to the test server.
    UpdaterController controller(home.preferences(), VELMORA_UPDATE_CHECK_PROGRAM);
    QVERIFY(controller.updater());
    QSignalSpy finished(controller.updater(), &Updater::checkFinished);

    // "Open Download Page" goes to the desktop's browser.
    Browser browser;
    // Every https URL goes to browser.open instead of the desktop's browser.
    QDesktopServices::setUrlHandler("https", &browser, "open");

    // Clears any earlier alert and arms Confirmed, so an update alert opens the download page.
    Alert::takeLastShown();
    Alert::setNextAnswer(Alert::Answer::Confirmed);
    if (userInitiated)
        controller.updater()->checkForUpdates();
    else
        controller.updater()->startScheduledChecks(std::chrono::milliseconds(0));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QDesktopServices::unsetUrlHandler("https");

    const std::optional<Alert::Content> shown = Alert::takeLastShown();
    QCOMPARE(shown.has_value(), !message.isEmpty());
    if (!shown)
        return;
    QCOMPARE(shown->message, message);
    if (message.endsWith("available")) {
        QCOMPARE(shown->confirmButton, QString("Open Download Page"));
        QCOMPARE(shown->cancelButton, QString("Later"));
        // The current version shown is the one the controller was given, and the notes come from
        // the feed.
        QCOMPARE(shown->informativeText, QString("You have version 0.9.0.\n\nFaster search."));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://example.org/r/1.2.0")});
    } else {
        QCOMPARE(shown->confirmButton, QString("OK"));
        QVERIFY(shown->cancelButton.isEmpty());
        QVERIFY(browser.opened.isEmpty());
    }
    // A failed check's explanation names the status the server returned.
    if (version.isEmpty())
        QVERIFY2(shown->informativeText.contains("HTTP 500"), qPrintable(shown->informativeText));
}

void TestUpdateCheck::feedAddressComesFromThePreferenceFirst()
{
    TestHome home;
    // Empty, the preference turns the checks off, whatever address the build was given.
    home.preferences().setString(PreferenceKey::UpdateFeedURL, "");
    // An empty preference gives the controller no updater at all.
    QVERIFY(!UpdaterController(home.preferences(), VELMORA_UPDATE_CHECK_PROGRAM).updater());

    // Surrounding spaces in the preference are trimmed before it is read as a URL.
    home.preferences().setString(PreferenceKey::UpdateFeedURL, " https://example.org/feed ");
    QCOMPARE(UpdaterController::feedUrl(home.preferences()), QUrl("https://example.org/feed"));
    const UpdaterController controller(home.preferences(), VELMORA_UPDATE_CHECK_PROGRAM);
    QVERIFY(controller.updater());
    QCOMPARE(controller.updater()->feedUrl(), QUrl("https://example.org/feed"));
}

// A server that never ends its answer neither fills the check's memory nor keeps it waiting: the
// check stops reading at the limit.
void TestUpdateCheck::endlessBodyIsCutOffAtTheLimit()
{
    TestHome home;
    {
        // An ordinary check runs first so that the children's peak already includes a normal run.
        FeedServer ordinary;
        ordinary.respond(200, feed("1.2.0"));
        const auto updater = makeUpdater(home, ordinary.url());
        QVERIFY(check(*updater));
    }
    const long ordinaryPeakKB = peakOfChildrenKB();

    EndlessFeedServer server;
    const auto updater = makeUpdater(home, server.url());
    const auto outcome = check(*updater);
    QVERIFY(outcome);
    QCOMPARE(outcome->kind, Updater::Outcome::Kind::Failed);
    QVERIFY2(outcome->failure.contains("larger than 64 KB"), qPrintable(outcome->failure));
    const long growthKB = peakOfChildrenKB() - ordinaryPeakKB;
    // Less than 4 MB of growth shows that the check stopped reading near the limit instead of
    // storing the endless stream.
    QVERIFY2(growthKB < 4 * 1024, qPrintable(QString("the check grew by %1 KB after %2 KB sent")
                                                 .arg(growthKB)
                                                 .arg(server.bytesSent() / 1024)));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_UpdateCheck.moc"
