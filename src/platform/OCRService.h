#pragma once

#include "OCRError.h"

#include <QImage>
#include <QObject>
#include <QThread>

#include <chrono>
#include <functional>

class OCREngine;

// Text recognition of screen images, one at a time on a worker thread of its own. The engine is
// loaded by the first recognition, not before, and released after `idleRelease` without one.
class OCRService : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(const OCRResult &)>;

    explicit OCRService(std::chrono::milliseconds idleRelease = std::chrono::seconds(60),
                        QObject *parent = nullptr);
    // Waits for a recognition in progress; completions not yet delivered are dropped.
    ~OCRService() override;

    // Returns at once. Recognises `image` on the worker thread and then calls `completion` on this
    // object's thread with the text, or with the error: Vision when the engine failed (or no
    // language is installed), NoText when it found nothing. Recognitions run in the order asked.
    void recognize(const QImage &image, Completion completion);

    bool isEngineLoaded() const;

signals:
    // The engine was released after the idle delay.
    void engineReleased();

private:
    QThread m_thread;
    OCREngine *m_engine;
};
