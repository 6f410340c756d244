/*
 * Packs recognition requests and results into bytes for the recognizer program's pipe, and takes
 * them back out of a buffer that grows as bytes arrive. Each encoder writes a big-endian header,
 * then its payload. Each take function looks only at the buffer's front and returns nothing until
 * a whole message is there. It then removes exactly that message, so a caller can append each
 * chunk it reads and call it in a loop.
 */
#include "OCRProtocol.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

// Width and height, four bytes each.
constexpr qsizetype requestHeader = 8;
// One kind byte and a four-byte length.
constexpr qsizetype resultHeader = 5;

void appendNumber(QByteArray &bytes, quint32 value)
{
    // Four bytes, most significant first: 640 goes out as 00 00 02 80.
    const quint32 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), sizeof big);
}

quint32 numberAt(const QByteArray &bytes, qsizetype position)
{
    // The caller must already know that the buffer holds four bytes from `position`.
    return qFromBigEndian<quint32>(bytes.constData() + position);
}

// The values of a result's first byte; both ends of the pipe must agree on them.
enum Kind : quint8 { TextKind = 0, NoTextKind = 1, VisionKind = 2 };

} // namespace

namespace OCRProtocol {

bool fitsBounds(QSize size)
{
    // Each side may reach 16384, yet the area is capped: 16384 × 16384 is 268,435,456 pixels and
    // is refused, while 10000 × 10000 passes.
    return size.width() >= 0 && size.height() >= 0 && size.width() <= maximumSide &&
           size.height() <= maximumSide && qint64(size.width()) * size.height() <= maximumPixels;
}

QByteArray encodeRequest(const QImage &image)
{
    // A null image keeps width and height 0, so it goes out as a bare 0 by 0 header.
    const QImage gray =
        image.isNull() ? QImage() : image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    bytes.reserve(requestHeader + qsizetype(gray.width()) * gray.height());
    appendNumber(bytes, quint32(gray.width()));
    appendNumber(bytes, quint32(gray.height()));
    // Only `width` bytes of each row are copied, which drops any padding QImage keeps at a
    // scanline's end.
    for (int y = 0; y < gray.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(gray.constScanLine(y)), gray.width());
    return bytes;
}

Request takeRequest(QByteArray &buffer)
{
    if (buffer.size() < requestHeader)
        return {};
    const quint32 width = numberAt(buffer, 0);
    const quint32 height = numberAt(buffer, 4);
    // A number past INT_MAX turns negative here, which fitsBounds refuses as well.
    if (!fitsBounds(QSize(int(width), int(height))) || (width == 0) != (height == 0))
        return {Request::Status::Malformed, {}};
    // The header is judged before any pixel has arrived, so a bad size is refused at once. A 3 by
    // 2 image needs 8 + 6 = 14 bytes.
    const qsizetype size = requestHeader + qsizetype(width) * qsizetype(height);
    if (buffer.size() < size)
        return {};
    QImage image;
    if (width > 0) {
        image = QImage(int(width), int(height), QImage::Format_Grayscale8);
        const char *row = buffer.constData() + requestHeader;
        for (int y = 0; y < int(height); ++y, row += width)
            memcpy(image.scanLine(y), row, width);
    }
    // Bytes of a following request stay for the next call.
    buffer.remove(0, size);
    return {Request::Status::Complete, image};
}

QByteArray encodeResult(const OCRResult &result)
{
    QByteArray text;
    Kind kind = TextKind;
    if (const auto *error = std::get_if<OCRError>(&result)) {
        kind = error->kind == OCRErrorKind::NoText ? NoTextKind : VisionKind;
        text = error->message.toUtf8();
    } else {
        text = std::get<QString>(result).toUtf8();
    }
    QByteArray bytes;
    bytes.append(char(kind));
    appendNumber(bytes, quint32(text.size()));
    bytes.append(text);
    return bytes;
}

std::optional<OCRResult> takeResult(QByteArray &buffer)
{
    if (buffer.size() < resultHeader)
        return std::nullopt;
    // For a text of 3 UTF-8 bytes, the result is 5 + 3 = 8 bytes.
    const qsizetype size = resultHeader + qsizetype(numberAt(buffer, 1));
    if (buffer.size() < size)
        return std::nullopt;
    const quint8 kind = quint8(buffer.at(0));
    const QString text = QString::fromUtf8(buffer.constData() + resultHeader, size - resultHeader);
    // The result leaves the buffer before its kind is judged, so an unknown kind still leaves the
    // stream at the next result.
    buffer.remove(0, size);
    switch (kind) {
    case TextKind:
        return text;
    case NoTextKind:
        return OCRError{OCRErrorKind::NoText, {}};
    case VisionKind:
        return OCRError{OCRErrorKind::Vision, text};
    }
    return OCRError{OCRErrorKind::Vision,
                    QCoreApplication::translate(
                        "OCRProtocol", "The text recognizer gave an answer of an unknown kind.")};
}

} // namespace OCRProtocol
