// velmora-ocr: the application's text recognizer, in a process of its own so that Tesseract and
// the libraries it loads weigh on the application only while scans follow each other. Answers the
// requests of its standard input on its standard output (see OCRProtocol.h) until its standard
// input ends.

#include "InterfaceLanguage.h"
#include "OCREngine.h"
#include "OCRProtocol.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>

namespace {

bool writeAll(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only for the failures it tells, in the user's language.
    QCoreApplication app(argc, argv);
    InterfaceLanguage::install(app);
    OCREngine engine;
    QByteArray buffer;
    char chunk[1 << 16];
    for (;;) {
        OCRProtocol::Request request = OCRProtocol::takeRequest(buffer);
        if (request.status == OCRProtocol::Request::Status::Malformed)
            return 2;
        if (request.status == OCRProtocol::Request::Status::Complete) {
            if (!writeAll(OCRProtocol::encodeResult(engine.recognize(request.image))))
                return 1;
            continue;
        }
        const ssize_t received = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (received == 0)
            return 0;
        if (received < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        buffer.append(chunk, received);
    }
}
