#include "OCRService.h"

#include "OCREngine.h"

OCRService::OCRService(std::chrono::milliseconds idleRelease, QObject *parent)
    : QObject(parent)
    , m_engine(new OCREngine(idleRelease))
{
    m_thread.setObjectName(QStringLiteral("OCR"));
    m_engine->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    connect(m_engine, &OCREngine::released, this, &OCRService::engineReleased);
    m_thread.start();
}

OCRService::~OCRService()
{
    m_thread.quit();
    m_thread.wait();
}

void OCRService::recognize(const QImage &image, Completion completion)
{
    QMetaObject::invokeMethod(
        m_engine,
        [this, engine = m_engine, image, completion = std::move(completion)]() mutable {
            OCRResult result = engine->recognize(image);
            QMetaObject::invokeMethod(
                this,
                [completion = std::move(completion), result = std::move(result)] {
                    completion(result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

bool OCRService::isEngineLoaded() const
{
    return m_engine->isLoaded();
}
