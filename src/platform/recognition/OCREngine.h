#pragma once

#include "OCRError.h"
#include "RecognizedWord.h"

#include <QImage>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace tesseract {
class TessBaseAPI;
}

// The Tesseract engine. It loads on the first recognition, with the languages installed at that
// moment (OCRLanguages::select), and stays loaded until it is destroyed.
class OCREngine {
public:
    OCREngine();
    ~OCREngine();

    // Recognises the text of `image`: its lines in reading order, one line feed between them, each
    // in logical order (ReadingOrder). Lines read with too little confidence are left out.
    OCRResult recognize(const QImage &image);

private:
    // What the model of a line's script alone read in the place of a word: a right-to-left word
    // and how sure it was of it.
    struct Reading {
        QString text;
        int confidence = 0;
    };
    // A left-to-right word in a line with right-to-left words that the model of the line's script
    // did not read surely as its own.
    struct DoubtfulWord {
        qsizetype index = 0;            // in its line's words
        float confidence = 0;           // the first model's
        std::optional<Reading> reading; // by the model of the line's script, unsure
    };
    // A line as recognized: its words, boxes in the recognized picture's pixels.
    struct Line {
        QList<RecognizedWord> words;
        QList<float> confidences; // the first model's, of each word
        QString rightToLeftModel; // of its first right-to-left word
        QList<DoubtfulWord> doubtfulWords;
    };

    std::optional<OCRError> load();
    // Hands Tesseract the picture, `factor` times the size of the screen's pixels.
    void setImage(const QImage &gray, int factor);
    // The median height of the text lines in `gray`, found by layout analysis alone; 0 when there
    // are none.
    int medianLineHeight(const QImage &gray);
    // The lines of the recognized picture `gray`, `factor` times the screen's size, in reading
    // order, without those read with too little confidence.
    QList<Line> recognizedLines(const QImage &gray, int factor);
    // Reads `gray` at the screen's size and puts in the place of each doubtful word of `lines`,
    // read `factor` times that size, a word of its line's script found where it lies; such words
    // are no longer doubtful.
    void settleDoubtfulWords(QList<Line> &lines, const QImage &gray, int factor);
    // In a right-to-left `line`, puts the reading by the model of its script in the place of each
    // doubtful word that the first model itself read unsurely.
    static void replaceJunkWords(Line &line);
    // What the model of `language` alone (a right-to-left one) reads in the place of a word of
    // another direction, when it reads a single right-to-left word there; none for a word of
    // that direction.
    std::optional<Reading> reread(const QString &language, const QImage &gray, int factor,
                                  const RecognizedWord &word);

    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    QStringList m_languages;
    // Single right-to-left models by name, loaded when a line first needs them; whether they were
    // given the picture being recognized.
    std::map<QString, std::unique_ptr<tesseract::TessBaseAPI>> m_rereaders;
    std::set<QString> m_rereadersWithImage;
};
