#include "OCRService.h"

#include "OCRProtocol.h"

#include <QProcess>

namespace {

// What the application waits for a program that ends with it.
constexpr int endWaitMs = 2000;

QString seconds(std::chrono::milliseconds duration)
{
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return whole == 1 ? OCRService::tr("a second")
                      : OCRService::tr("%n seconds", nullptr, int(whole));
}

} // namespace

OCRService::OCRService(QString program, std::chrono::milliseconds idleEnd,
                       std::chrono::milliseconds deadline, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
{
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleEnd);
    connect(&m_idleTimer, &QTimer::timeout, this, &OCRService::endIdle);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(deadline);
    connect(&m_deadline, &QTimer::timeout, this, [this, deadline] {
        if (m_process)
            m_process->kill();
        fail(tr("The text recognizer did not finish within %1.").arg(seconds(deadline)));
    });
}

OCRService::~OCRService()
{
    // The program ends with the application: told by the end of its input, and ended when it does
    // not listen. Its signals must not reach this half destroyed object meanwhile.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->closeWriteChannel();
            if (!process->waitForFinished(m_pending.empty() ? endWaitMs : 0)) {
                process->kill();
                process->waitForFinished(endWaitMs);
            }
        }
        delete process;
    }
}

void OCRService::recognize(const QImage &image, Completion completion)
{
    if (!OCRProtocol::fitsBounds(image.size())) {
        const QString message =
            tr("The picture is too large to recognize: %1 \u00D7 %2 pixels, more than "
               "any screen gives.")
                .arg(image.width())
                .arg(image.height());
        QMetaObject::invokeMethod(
            this,
            [completion = std::move(completion), message] {
                completion(OCRError{OCRErrorKind::Vision, message});
            },
            Qt::QueuedConnection);
        return;
    }
    m_idleTimer.stop();
    if (m_pending.empty())
        m_deadline.start();
    m_pending.push_back(std::move(completion));
    if (!m_process)
        start();
    if (m_process)
        m_process->write(OCRProtocol::encodeRequest(image));
}

void OCRService::start()
{
    m_process = new QProcess(this);
    m_received.clear();
    // The engine's warnings go where the application's own go.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &OCRService::readResults);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            fail(tr("Velmora could not start its text recognizer %1: %2")
                     .arg(m_program, m_process->errorString()));
        }
    });
    connect(m_process, &QProcess::finished, this,
            [this] { fail(tr("The text recognizer %1 stopped unexpectedly.").arg(m_program)); });
    m_process->start(m_program, {}, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void OCRService::readResults()
{
    m_received.append(m_process->readAllStandardOutput());
    while (!m_pending.empty()) {
        std::optional<OCRResult> result = OCRProtocol::takeResult(m_received);
        if (!result)
            break;
        Completion completion = std::move(m_pending.front());
        m_pending.pop_front();
        m_deadline.start();
        completion(*result);
    }
    if (m_pending.empty()) {
        m_deadline.stop();
        m_idleTimer.start();
    }
}

void OCRService::endIdle()
{
    if (!m_process)
        return;
    QProcess *ending = std::exchange(m_process, nullptr);
    ending->disconnect(this);
    connect(ending, &QProcess::finished, this, [this, ending] {
        ending->deleteLater();
        emit ended();
    });
    // The program ends when its input does.
    ending->closeWriteChannel();
}

void OCRService::fail(const QString &message)
{
    if (!m_process)
        return;
    m_deadline.stop();
    QProcess *failed = std::exchange(m_process, nullptr);
    failed->disconnect(this);
    // Deleted once it has ended, so that nothing is left running (a failed start has nothing).
    if (failed->state() == QProcess::NotRunning) {
        failed->deleteLater();
    } else {
        connect(failed, &QProcess::finished, failed, &QObject::deleteLater);
        failed->kill();
    }
    m_received.clear();
    // Answered on a later turn of the event loop: a program that cannot start says so while
    // recognize() still runs.
    for (Completion &completion : m_pending) {
        QMetaObject::invokeMethod(
            this,
            [completion = std::move(completion), message] {
                completion(OCRError{OCRErrorKind::Vision, message});
            },
            Qt::QueuedConnection);
    }
    m_pending.clear();
}
