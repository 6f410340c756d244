#include "ScreenshotPortal.h"

#include "PortalRequest.h"

#include <QDBusConnection>
#include <QFile>
#include <QImageReader>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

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
    m_interactive = interactive;
    if (m_request)
        m_request->deleteLater();
    m_request = new PortalRequest(
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"),
        {QString(), QVariantMap{{QStringLiteral("interactive"), interactive}}}, m_replyTimeout,
        this);
    connect(m_request, &PortalRequest::failed, this, &ScreenshotPortal::onFailed);
    connect(m_request, &PortalRequest::responded, this, &ScreenshotPortal::onResponse);
}

void ScreenshotPortal::onFailed(const QString &errorName)
{
    if (!m_interactive && errorName == refusal)
        ask(true);
    else
        finish(Failure::Unavailable);
}

void ScreenshotPortal::onResponse(uint response, const QVariantMap &results)
{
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

// The portal's dialog may still be open: the request is closed, which closes it, and no answer that
// comes later counts.
void ScreenshotPortal::giveUp()
{
    if (m_request)
        m_request->close();
    finish(Failure::TimedOut);
}

void ScreenshotPortal::finish(const Result &result)
{
    m_deadline.stop();
    if (m_request)
        std::exchange(m_request, nullptr)->deleteLater();
    if (const Completion completion = std::exchange(m_completion, nullptr))
        completion(result);
}

void ScreenshotPortal::finishLater(Completion completion, Failure failure)
{
    QMetaObject::invokeMethod(
        this, [completion = std::move(completion), failure] { completion(failure); },
        Qt::QueuedConnection);
}
