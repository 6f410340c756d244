// Text recognition of a 1,280 x 400 capture of dense screen text: through the recognizer program
// with its engine already loaded (what every scan but the first costs), beside the `tesseract`
// command on the same image saved as PNG with the same languages, which loads its models each
// time. Both run in other processes, so the figures are wall-clock times. Needs Tesseract with at
// least one language installed; run it with QT_QPA_PLATFORM=offscreen or in an X session.

#include "BenchmarkMain.h"
#include "OCRLanguages.h"
#include "OCRService.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString tessdata = QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");

// Lines of prose in a 13-pixel sans-serif face on white, as a text editor or a web page shows them.
QImage screenText()
{
    QImage image(1280, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const QString line = QStringLiteral(
        "The quarterly report shows that revenue grew by 12 percent while costs stayed flat; "
        "the team expects the new release to ship in March.");
    for (int y = 24, row = 0; y < image.height(); y += 19, ++row)
        painter.drawText(16, y, QString::number(row + 1) + QStringLiteral(". ") + line);
    return image;
}

// Runs one recognition and waits for its answer.
bool recognizeOnce(OCRService &service, const QImage &image)
{
    QEventLoop loop;
    bool recognized = false;
    service.recognize(image, [&](const OCRResult &result) {
        recognized = std::holds_alternative<QString>(result);
        loop.quit();
    });
    loop.exec();
    return recognized;
}

void BM_RecognizeLoaded(benchmark::State &state)
{
    const QImage image = screenText();
    OCRService service(QStringLiteral(VELMORA_OCR_PROGRAM));
    // The first recognition starts the program and loads the models.
    if (!recognizeOnce(service, image)) {
        state.SkipWithError("the recognizer found no text");
        return;
    }
    for (auto _ : state) {
        if (!recognizeOnce(service, image)) {
            state.SkipWithError("the recognizer found no text");
            return;
        }
    }
}
BENCHMARK(BM_RecognizeLoaded)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_TesseractCommand(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("screen.png"));
    if (!screenText().save(png)) {
        state.SkipWithError("cannot save the image");
        return;
    }
    const QString languages = OCRLanguages::select(OCRLanguages::installed(tessdata)).join(u'+');
    for (auto _ : state) {
        QProcess command;
        command.start(QStringLiteral("tesseract"),
                      {png, QStringLiteral("-"), QStringLiteral("-l"), languages});
        if (!command.waitForFinished(60000) || command.exitCode() != 0) {
            state.SkipWithError("the tesseract command failed");
            return;
        }
    }
}
BENCHMARK(BM_TesseractCommand)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv, false);
}
