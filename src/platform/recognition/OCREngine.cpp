#include "OCREngine.h"

#include "OCRLanguages.h"

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace {

// Dark on light, one byte a pixel: what the models are trained on. Light text on a dark background
// (most pixels dark) is inverted.
QImage preparedImage(const QImage &image)
{
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    quint64 sum = 0;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            sum += line[x];
    }
    if (sum < 128 * quint64(gray.width()) * quint64(gray.height()))
        gray.invertPixels();
    return gray;
}

// A line as the user reads it: without the line feed Tesseract ends it with and without the
// direction marks it wraps lines of mixed direction in.
QString cleanedLine(const char *utf8)
{
    QString line = QString::fromUtf8(utf8);
    line.remove(QChar(0x200E));
    line.remove(QChar(0x200F));
    while (line.endsWith(u'\n'))
        line.chop(1);
    return line;
}

} // namespace

OCREngine::OCREngine() = default;

OCREngine::~OCREngine() = default;

OCRResult OCREngine::recognize(const QImage &image)
{
    if (image.isNull())
        return OCRError{OCRErrorKind::NoText, {}};
    if (const std::optional<OCRError> error = load())
        return *error;

    const QImage gray = preparedImage(image);
    m_api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    // Screen pixels; without a resolution Tesseract guesses one and says so on stderr.
    m_api->SetSourceResolution(96);
    if (m_api->Recognize(nullptr) != 0) {
        m_api->Clear();
        return OCRError{OCRErrorKind::Vision,
                        QStringLiteral("Tesseract could not recognize the image.")};
    }

    QStringList lines;
    const std::unique_ptr<tesseract::ResultIterator> iterator(m_api->GetIterator());
    if (iterator) {
        do {
            const std::unique_ptr<char[]> text(iterator->GetUTF8Text(tesseract::RIL_TEXTLINE));
            if (!text)
                continue;
            const QString line = cleanedLine(text.get());
            if (!line.trimmed().isEmpty())
                lines.append(line);
        } while (iterator->Next(tesseract::RIL_TEXTLINE));
    }
    m_api->Clear();

    if (lines.isEmpty())
        return OCRError{OCRErrorKind::NoText, {}};
    return lines.join(u'\n');
}

std::optional<OCRError> OCREngine::load()
{
    if (m_api)
        return std::nullopt;
    // Tesseract's OpenMP threads would compete with the rest of the desktop for few cores and
    // make recognition several times slower; keep its parallel regions on this thread.
    omp_set_max_active_levels(0);

    const QString path = OCRLanguages::dataPath();
    const QStringList languages = OCRLanguages::select(OCRLanguages::installed(path));
    if (languages.isEmpty()) {
        return OCRError{OCRErrorKind::Vision,
                        QStringLiteral("No text recognition language is installed. Install a "
                                       "tesseract-ocr-<language> package, such as "
                                       "tesseract-ocr-eng.")};
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    const QByteArray joined = languages.join(u'+').toUtf8();
    if (api->Init(path.toLocal8Bit().constData(), joined.constData(), tesseract::OEM_LSTM_ONLY) !=
        0) {
        return OCRError{OCRErrorKind::Vision,
                        QStringLiteral("Tesseract could not load the languages %1 from %2.")
                            .arg(QString::fromUtf8(joined), path)};
    }
    api->SetPageSegMode(tesseract::PSM_AUTO);
    m_api = std::move(api);
    return std::nullopt;
}
