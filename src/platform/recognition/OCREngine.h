#pragma once

#include "OCRError.h"

#include <QImage>

#include <memory>
#include <optional>

namespace tesseract {
class TessBaseAPI;
}

// The Tesseract engine. It loads on the first recognition, with the languages installed at that
// moment (OCRLanguages::select), and stays loaded until it is destroyed.
class OCREngine {
public:
    OCREngine();
    ~OCREngine();

    // Recognises the text of `image`: its lines in reading order, one line feed between them.
    OCRResult recognize(const QImage &image);

private:
    std::optional<OCRError> load();

    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};
