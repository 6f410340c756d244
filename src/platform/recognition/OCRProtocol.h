#pragma once

#include "OCRError.h"

#include <QByteArray>
#include <QImage>

// The byte stream between the application and its text recognizer program, which reads requests
// on its standard input and answers each, in order, on its standard output. Numbers are unsigned
// and big-endian.
//   request: width (32 bits), height (32 bits), then the image as one byte of grey a pixel, rows
//            top to bottom without padding. A 0 by 0 image stands for a null one.
//   result:  kind (8 bits: 0 text, 1 no text, 2 failure), length (32 bits), then that many bytes
//            of UTF-8: the text, nothing, or the failure's message.
namespace OCRProtocol {

// The largest picture recognized: more than any selection on today's screens (two 8K screens side
// by side), far less than the memory and minutes a larger one would take.
constexpr int maximumSide = 16384;
constexpr qint64 maximumPixels = 100'000'000;
bool fitsBounds(QSize size);

struct Request {
    enum class Status { Incomplete, Complete, Malformed };
    Status status = Status::Incomplete;
    QImage image; // Format_Grayscale8, when Complete
};

QByteArray encodeRequest(const QImage &image);
// Removes the first request from `buffer` when it holds all of it. Malformed: the header gives a
// size beyond the bounds; the stream cannot be followed any further.
Request takeRequest(QByteArray &buffer);

QByteArray encodeResult(const OCRResult &result);
// Removes the first result from `buffer` when it holds all of it. A result of an unknown kind
// comes out as a Vision error.
std::optional<OCRResult> takeResult(QByteArray &buffer);

} // namespace OCRProtocol
