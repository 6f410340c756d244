#include "ScreenshotPortal.h"

#include "DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QImageReader>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

const QString service = DesktopPortal::service();
const QString desktopPath = DesktopPortal::path();
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = DesktopPortal::requestInterface();
const QString refusal = QStringLiteral("org.freedesktop.portal.Error.NotAllowed");

enum Response : uint { Success = 0, UserCancelled = 1 };

constexpr int grabAttempts = 3;

} // namespace

ScreenshotPortal::ScreenshotPortal(std::chrono::milliseconds replyTimeout,
                                   std::chrono::milliseconds responseDeadline, QObject *parent)
    : QObject(parent)
    , m_replyTimeout(replyTimeout)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(responseDeadline);
    connect(&m_deadline, &QTimer::timeout, this, &ScreenshotPortal::giveUp);
}

std::chrono::milliseconds ScreenshotPortal::responseDeadline() const
{
    return m_deadline.intervalAsDuration();
}

void ScreenshotPortal::request(Completion completion)
{
    if (m_completion || !QDBusConnection::sessionBus().isConnected()) {
        finishLater(std::move(completion), Failure::Unavailable);
        return;
    }
    m_completion = std::move(completion);
    m_failedGrabs = 0;
    m_deadline.start();
    ask(false);
}

void ScreenshotPortal::ask(bool interactive)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_interactive = interactive;
    m_token = DesktopPortal::newToken();
    listenAt(DesktopPortal::expectedPath(bus, QStringLiteral("request"), m_token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(service, desktopPath, screenshotInterface, "Screenshot");
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), m_token},
                        {QStringLiteral("interactive"), interactive}};
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, int(m_replyTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, token = m_token](QDBusPendingCallWatcher *watcher) {
                watcher->deleteLater();
                onReply(watcher->reply(), token);
            });
}

void ScreenshotPortal::onReply(const QDBusMessage &reply, const QString &token)
{
    // The answer of an earlier request, or one that came after the portal's response.
    if (!m_completion || token != m_token)
        return;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (!m_interactive && reply.errorName() == refusal)
            ask(true);
        else
            finish(Failure::Unavailable);
        return;
    }
    const QList<QVariant> arguments = reply.arguments();
    const QString path =
        arguments.isEmpty() ? QString() : arguments.first().value<QDBusObjectPath>().path();
    if (path.isEmpty()) {
        finish(Failure::Unavailable);
        return;
    }
    // A portal older than the path convention answers where it chooses.
    if (path != m_requestPath)
        listenAt(path);
}

void ScreenshotPortal::onResponse(uint response, const QVariantMap &results,
                                  const QDBusMessage &message)
{
    if (!m_completion || message.path() != m_requestPath)
        return;
    if (response == UserCancelled && m_interactive) {
        finish(Failure::Cancelled);
        return;
    }
    if (response == UserCancelled) {
        if (++m_failedGrabs < grabAttempts)
            ask(false);
        else
            finish(Failure::Failed);
        return;
    }
    if (response != Success) {
        if (m_interactive)
            finish(Failure::Failed);
        else
            ask(true);
        return;
    }
    // Only a file here can be read; the portal gives other programs' URIs no meaning for us.
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    finish(uri.isLocalFile() ? readPicture(uri.toLocalFile()) : Failure::Unavailable);
}

ScreenshotPortal::Result ScreenshotPortal::readPicture(const QString &path)
{
    // Opening without waiting, and checking what was opened rather than the path, so that the
    // file cannot be swapped for something else in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure::Unavailable;
    QFile file;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure::Unavailable;
    }
    QImageReader reader(&file);
    // The reader refuses pictures over its allocation limit; saying so is kinder than saying
    // that there is no picture at all.
    const QSize size = reader.size();
    if (size.isValid() && QImageReader::allocationLimit() > 0 &&
        qint64(size.width()) * size.height() * 4 > qint64(QImageReader::allocationLimit()) << 20)
        return Failure::TooLarge;
    const QImage picture = reader.read();
    if (picture.isNull())
        return Failure::Unavailable;
    return picture;
}

void ScreenshotPortal::listenAt(const QString &path)
{
    stopListening();
    m_requestPath = path;
    QDBusConnection::sessionBus().connect(service, path, requestInterface,
                                          QStringLiteral("Response"), this,
                                          SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
}

void ScreenshotPortal::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(service, std::exchange(m_requestPath, QString()),
                                             requestInterface, QStringLiteral("Response"), this,
                                             SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
}

// The portal's dialog may still be open: the request is closed, which closes it, and no answer that
// comes later counts.
void ScreenshotPortal::giveUp()
{
    if (!m_requestPath.isEmpty()) {
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(service, m_requestPath,
                                                                          requestInterface,
                                                                          QStringLiteral("Close")),
                                           QDBus::NoBlock);
    }
    finish(Failure::TimedOut);
}

void ScreenshotPortal::finish(const Result &result)
{
    m_deadline.stop();
    stopListening();
    m_token.clear();
    if (const Completion completion = std::exchange(m_completion, nullptr))
        completion(result);
}

void ScreenshotPortal::finishLater(Completion completion, Failure failure)
{
    QMetaObject::invokeMethod(
        this, [completion = std::move(completion), failure] { completion(failure); },
        Qt::QueuedConnection);
}
