/*
 * Runs text recognition in a separate program that is started on the first request and talks over
 * its standard input and output. Each recognize() writes one encoded request and queues its
 * completion. readResults() hands the decoded results to the queued completions in the order they
 * were queued. Once every request has its answer, the idle timer starts; if it runs out, endIdle()
 * closes the program's input and emits ended() after the program finishes. A start failure or an
 * early exit goes through fail(), which answers every waiting completion with a Vision error.
 */
#include "OCRService.h"

#include "OCRProtocol.h"

#include <QProcess>

OCRService::OCRService(QString program, std::chrono::milliseconds idleEnd, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
{
    // Single shot: it starts again each time the queue becomes empty.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleEnd);
    connect(&m_idleTimer, &QTimer::timeout, this, &OCRService::endIdle);
}

OCRService::~OCRService()
{
    // A QProcess ends its program when it is destroyed; its signals must not reach this half
    // destroyed object then.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect(this);
        delete process;
    }
}

void OCRService::recognize(const QImage &image, Completion completion)
{
    // Stopped so that the program is not ended while this request waits.
    m_idleTimer.stop();
    m_pending.push_back(std::move(completion));
    if (!m_process)
        start();
    // start() can fail at once, and fail() then clears m_process and queues the error for this
    // completion as well.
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
            fail(QStringLiteral("Velmora could not start its text recognizer %1: %2")
                     .arg(m_program, m_process->errorString()));
        }
    });
    // Only a running process is still connected here, because endIdle() disconnects before it ends
    // the program, so any exit seen here is unexpected.
    connect(m_process, &QProcess::finished, this, [this] {
        fail(QStringLiteral("The text recognizer %1 stopped unexpectedly.").arg(m_program));
    });
    m_process->start(m_program, {}, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void OCRService::readResults()
{
    m_received.append(m_process->readAllStandardOutput());
    // A partly received result stays in m_received until the rest of its bytes arrive.
    while (!m_pending.empty()) {
        std::optional<OCRResult> result = OCRProtocol::takeResult(m_received);
        if (!result)
            break;
        // Taken off the queue before the call, so a completion that calls recognize() again adds
        // to the queue in order.
        Completion completion = std::move(m_pending.front());
        m_pending.pop_front();
        completion(*result);
    }
    if (m_pending.empty())
        m_idleTimer.start();
}

void OCRService::endIdle()
{
    if (!m_process)
        return;
    // Cleared first, so a recognize() made while this program ends starts a new one.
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
    // Disconnected so its finished() signal cannot call fail() again; deleteLater() because fail()
    // may run inside one of its signals.
    QProcess *failed = std::exchange(m_process, nullptr);
    failed->disconnect(this);
    failed->deleteLater();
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
