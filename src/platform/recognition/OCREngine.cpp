#include "OCREngine.h"

#include "OCRLanguages.h"
#include "ReadingOrder.h"

#include <QCoreApplication>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <numeric>

namespace {

// Screen pixels, which Tesseract would otherwise guess (and say so on stderr).
constexpr int screenResolution = 96;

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

// A word as the user reads it: without the direction marks Tesseract wraps words of the other
// direction in.
QString cleanedWord(const char *utf8)
{
    QString word = QString::fromUtf8(utf8);
    word.remove(QChar(0x200E));
    word.remove(QChar(0x200F));
    return word.trimmed();
}

// The models read text best when its lines are 20 to 40 pixels high; screen text is 10 to 20. An
// integer factor keeps the glyphs' edges as they are, where 1.5 blurred them and read worse; three
// times is plenty for the smallest text. Layout analysis finds no line at all in text of 10
// pixels, which reads well at twice the size. The picture stays within what a doubled 4K screen
// gives.
int scaleFor(int lineHeight, QSize size)
{
    constexpr int readableHeight = 20;
    constexpr int unseenHeight = 10;
    constexpr qint64 largestScaled = 36'000'000;
    const int height = lineHeight > 0 ? lineHeight : unseenHeight;
    int factor = std::clamp((readableHeight + height - 1) / height, 1, 3);
    while (factor > 1 && qint64(size.width()) * size.height() * factor * factor > largestScaled)
        --factor;
    return factor;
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
    const int lineHeight = medianLineHeight(gray);
    const int factor = scaleFor(lineHeight, gray.size());
    QImage read = gray;
    if (factor > 1) {
        read = gray.scaled(gray.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        setImage(read, factor);
    }
    if (m_api->Recognize(nullptr) != 0) {
        m_api->Clear();
        return OCRError{
            OCRErrorKind::Vision,
            QCoreApplication::translate("OCREngine", "Tesseract could not recognize the image.")};
    }
    QList<Line> lines = recognizedLines(read, factor);
    // Layout analysis finds the lines of the screen's size, which can then be read at that size.
    if (factor > 1 && lineHeight > 0)
        settleDoubtfulWords(lines, gray, factor);
    m_api->Clear();
    for (Line &line : lines)
        replaceJunkWords(line);

    if (lines.isEmpty())
        return OCRError{OCRErrorKind::NoText, {}};
    QStringList texts;
    for (const Line &line : std::as_const(lines))
        texts.append(ReadingOrder::lineText(line.words));
    return texts.join(u'\n');
}

void OCREngine::setImage(const QImage &gray, int factor)
{
    m_api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    m_api->SetSourceResolution(screenResolution * factor);
}

int OCREngine::medianLineHeight(const QImage &gray)
{
    setImage(gray, 1);
    // Recognizing this same picture reuses the layout found here.
    const std::unique_ptr<tesseract::PageIterator> lines(m_api->AnalyseLayout());
    QList<int> heights;
    if (lines) {
        do {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (lines->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                heights.append(bottom - top);
        } while (lines->Next(tesseract::RIL_TEXTLINE));
    }
    if (heights.isEmpty())
        return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

QList<OCREngine::Line> OCREngine::recognizedLines(const QImage &gray, int factor)
{
    // A line whose words the models read with less confidence than this on average is not text:
    // the edge of a title bar, an icon or a scroll bar caught at a selection's border. Measured
    // on screen text at 11 to 16 pixels, real lines averaged 85 or more and such junk 0 to 45;
    // single words of real text went down to 36 where an icon touched them, so words are not
    // judged alone.
    constexpr float lowestLineConfidence = 60;
    // Among right-to-left words the first model reads a word now and then as Latin letters or
    // digits, surely ("עם" as "oy", "הוא" as "Nin", "קניתי" as "7", "الساعة" as "aclu!"). Read
    // again by the model of the line's script alone, such words came back right at 89 or more,
    // while real Latin words and numbers beside them ("OK", "PC", "TV", "Dana", "45") came back
    // as something at 75 or less. Both scripts at once made "PC" Arabic at 93.
    constexpr int lowestRereadConfidence = 85;

    QList<Line> lines;
    const std::unique_ptr<tesseract::ResultIterator> iterator(m_api->GetIterator());
    if (iterator) {
        do {
            if (lines.isEmpty() || iterator->IsAtBeginningOf(tesseract::RIL_TEXTLINE))
                lines.append(Line{});
            const std::unique_ptr<char[]> text(iterator->GetUTF8Text(tesseract::RIL_WORD));
            const QString word = text ? cleanedWord(text.get()) : QString();
            int left = 0, top = 0, right = 0, bottom = 0;
            if (word.isEmpty() ||
                !iterator->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
                continue;
            Line &line = lines.last();
            line.words.append({word, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
            line.confidences.append(iterator->Confidence(tesseract::RIL_WORD));
            if (line.rightToLeftModel.isEmpty())
                line.rightToLeftModel = OCRLanguages::rightToLeftModel(word);
        } while (iterator->Next(tesseract::RIL_WORD));
    }

    QList<Line> kept;
    for (Line &line : lines) {
        if (line.words.isEmpty())
            continue;
        const float confidence =
            std::accumulate(line.confidences.cbegin(), line.confidences.cend(), 0.0F) /
            float(line.confidences.size());
        if (confidence < lowestLineConfidence)
            continue;
        if (m_languages.contains(line.rightToLeftModel)) {
            for (qsizetype i = 0; i < line.words.size(); ++i) {
                RecognizedWord &word = line.words[i];
                const std::optional<Reading> reading =
                    reread(line.rightToLeftModel, gray, factor, word);
                if (reading && reading->confidence >= lowestRereadConfidence)
                    word.text = reading->text;
                else if (ReadingOrder::wordDirection(word.text) == Qt::LeftToRight)
                    line.doubtfulWords.append({i, line.confidences[i], reading});
            }
        }
        kept.append(std::move(line));
    }
    for (const QString &language : m_rereadersWithImage)
        m_rereaders[language]->Clear();
    m_rereadersWithImage.clear();
    return kept;
}

void OCREngine::settleDoubtfulWords(QList<Line> &lines, const QImage &gray, int factor)
{
    // Enlarged right-to-left text of 11 pixels came out now and then as confident Latin letters
    // ("بقيت" as "com", "ثابتة" as "aul") that no model read back surely at either size, while
    // the screen's size read the same words in their script. Latin words that truly stand in such
    // a line ("Dana", "Velmora", "Lunch") stayed Latin at the screen's size; there the models'
    // misreadings went the other way, Arabic words as Latin ones, which are not taken.
    const auto doubtful = [](const Line &line) {
        return !line.doubtfulWords.isEmpty();
    };
    if (std::none_of(lines.cbegin(), lines.cend(), doubtful))
        return;
    setImage(gray, 1);
    if (m_api->Recognize(nullptr) != 0)
        return;
    QList<RecognizedWord> words;
    const std::unique_ptr<tesseract::ResultIterator> iterator(m_api->GetIterator());
    if (iterator) {
        do {
            const std::unique_ptr<char[]> text(iterator->GetUTF8Text(tesseract::RIL_WORD));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (text && iterator->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
                words.append({cleanedWord(text.get()),
                              QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
        } while (iterator->Next(tesseract::RIL_WORD));
    }

    const auto screenBox = [factor](const QRect &box) {
        return QRect(box.topLeft() / factor, box.size() / factor);
    };
    for (Line &line : lines) {
        QRect lineBox;
        for (const RecognizedWord &word : std::as_const(line.words))
            lineBox |= screenBox(word.box);
        line.doubtfulWords.removeIf([&](const DoubtfulWord &doubtful) {
            RecognizedWord &word = line.words[doubtful.index];
            const QRect box = screenBox(word.box);
            // The word read in the same place: its middle within the line's height, and the two
            // spanning half their joint width or more. The boxes of small Arabic words can be as
            // low as their dots or reach into the next line, so their heights are not compared.
            for (const RecognizedWord &other : std::as_const(words)) {
                const int middle = other.box.center().y();
                const int shared = std::min(box.right(), other.box.right()) -
                                   std::max(box.left(), other.box.left()) + 1;
                const int joint = std::max(box.right(), other.box.right()) -
                                  std::min(box.left(), other.box.left()) + 1;
                if (middle >= lineBox.top() && middle <= lineBox.bottom() && 2 * shared >= joint &&
                    OCRLanguages::rightToLeftModel(other.text) == line.rightToLeftModel &&
                    !other.text.contains(u' ')) {
                    word.text = other.text;
                    return true;
                }
            }
            return false;
        });
    }
}

void OCREngine::replaceJunkWords(Line &line)
{
    // Arabic text of 14 to 17 pixels, read at its own size, came out now and then as Latin
    // letters the first model was unsure of ("تمام" as "plas" at 54 to 72, "بعناية" as "alias" at
    // 49 and "vale" at 44, "وقرأتها" as "Gila" at 17), which the model of the line's script alone
    // read back right but not surely, at 34 to 81. Real Latin words beside Arabic or Hebrew in
    // lines of 10 to 18 pixels that this model read as a word of its script, at 30 or more ("PC"
    // as "عم", "Velmora" as "ع1", "Sarah"), were read at 84 or more by the first model; the ones
    // read at less ("PC" at 48, "Sarah" at 0) came back as digits or at 0. A Latin word whose
    // own "ה-" was read into it ("TV-n", 48 to 70) is replaced as well, no worse than it was.
    constexpr float highestJunkConfidence = 78;
    constexpr int lowestReadingConfidence = 30;

    // In a line of Latin text a word the models read unsurely is as likely a Latin one.
    if (ReadingOrder::baseDirection(line.words) != Qt::RightToLeft)
        return;
    for (const DoubtfulWord &doubtful : std::as_const(line.doubtfulWords)) {
        if (doubtful.confidence < highestJunkConfidence && doubtful.reading &&
            doubtful.reading->confidence >= lowestReadingConfidence)
            line.words[doubtful.index].text = doubtful.reading->text;
    }
}

std::optional<OCREngine::Reading> OCREngine::reread(const QString &language, const QImage &gray,
                                                    int factor, const RecognizedWord &word)
{
    constexpr int margin = 4;

    if (ReadingOrder::wordDirection(word.text) == Qt::RightToLeft)
        return std::nullopt;
    std::unique_ptr<tesseract::TessBaseAPI> &api = m_rereaders[language];
    if (!api) {
        auto loaded = std::make_unique<tesseract::TessBaseAPI>();
        if (loaded->Init(OCRLanguages::dataPath().toLocal8Bit().constData(),
                         language.toUtf8().constData(), tesseract::OEM_LSTM_ONLY) != 0) {
            m_rereaders.erase(language);
            return std::nullopt;
        }
        loaded->SetPageSegMode(tesseract::PSM_SINGLE_WORD);
        api = std::move(loaded);
    }
    if (m_rereadersWithImage.insert(language).second) {
        api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
        api->SetSourceResolution(screenResolution * factor);
    }
    const QRect area = word.box.adjusted(-margin, -margin, margin, margin) & gray.rect();
    api->SetRectangle(area.x(), area.y(), area.width(), area.height());
    const std::unique_ptr<char[]> text(api->GetUTF8Text());
    if (!text)
        return std::nullopt;
    const QString reread = cleanedWord(text.get());
    if (reread.contains(u' ') || ReadingOrder::wordDirection(reread) != Qt::RightToLeft)
        return std::nullopt;
    return Reading{reread, api->MeanTextConf()};
}

std::optional<OCRError> OCREngine::load()
{
    if (m_api)
        return std::nullopt;
    // Tesseract's OpenMP threads would compete with the rest of the desktop for few cores and
    // make recognition several times slower; keep its parallel regions on this thread.
    omp_set_max_active_levels(0);

    const QString path = OCRLanguages::dataPath();
    QStringList languages = OCRLanguages::select(OCRLanguages::installed(path));
    if (languages.isEmpty()) {
        return OCRError{OCRErrorKind::Vision,
                        QCoreApplication::translate(
                            "OCREngine", "No text recognition language is installed. Install a "
                                         "tesseract-ocr-<language> package, such as "
                                         "tesseract-ocr-eng.")};
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    const QByteArray joined = languages.join(u'+').toUtf8();
    if (api->Init(path.toLocal8Bit().constData(), joined.constData(), tesseract::OEM_LSTM_ONLY) !=
        0) {
        return OCRError{OCRErrorKind::Vision,
                        QCoreApplication::translate(
                            "OCREngine", "Tesseract could not load the languages %1 from %2.")
                            .arg(QString::fromUtf8(joined), path)};
    }
    api->SetPageSegMode(tesseract::PSM_AUTO);
    m_api = std::move(api);
    m_languages = std::move(languages);
    return std::nullopt;
}
