#pragma once

#include "OCRError.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// The Tesseract engine of one worker thread. It loads on the first recognition, with the preferred
// languages installed at that moment, stays loaded while recognitions follow each other and is
// released after `idleRelease` without one. Lives on, and is used only from, its worker thread,
// except for isLoaded().
class OCREngine : public QObject {
    Q_OBJECT

public:
    explicit OCREngine(std::chrono::milliseconds idleRelease);
    ~OCREngine() override;

    // Recognises the text of `image`: its lines in reading order, one line feed between them.
    OCRResult recognize(const QImage &image);

    // Whether a model is loaded now; safe from any thread.
    bool isLoaded() const { return m_loaded; }

signals:
    void released();

private:
    std::optional<OCRError> load();
    void release();

    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    QTimer m_idleTimer{this};
    std::atomic_bool m_loaded = false;
};
