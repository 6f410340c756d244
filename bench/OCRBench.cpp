// Text recognition of a 1,280 x 400 capture of dense screen text: through the recognizer program
// with its engine already loaded (what every scan but the first costs), beside the `tesseract`
// command on the same image saved as PNG with the same languages, which loads its models each
// time. Both run in other processes, so the figures are wall-clock times. Then how many characters
// each gets wrong on screen text drawn here: English, Hebrew, Arabic, monospace and lines that mix
// Hebrew or Arabic with Latin words and digits, at 11, 13 and 16 pixels, dark on light and light on
// dark (counters "errors/<image>" and "characters/<image>"). Needs Tesseract with at least one
// language installed; run it with QT_QPA_PLATFORM=offscreen or in an X session.

#include "BenchmarkMain.h"
#include "EditDistance.h"
#include "OCRLanguages.h"
#include "OCRService.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextOption>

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

struct ScreenText {
    QString name;
    QString text; // its lines, one line feed between them
    QImage image;
};

// Three lines of one kind, drawn as a program shows them: each line in the direction of its first
// strong letter, aligned to its side.
QImage drawnLines(const QStringList &lines, const QString &family, int pixelSize, bool dark)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    const int pitch = pixelSize * 8 / 5;
    QImage image(pixelSize * 40, pitch * int(lines.size()) + 2 * pixelSize, QImage::Format_RGB32);
    image.fill(dark ? QColor(40, 40, 40) : QColor(250, 250, 250));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(dark ? QColor(225, 225, 225) : QColor(25, 25, 25));
    for (int i = 0; i < lines.size(); ++i) {
        const bool rightToLeft = lines[i].isRightToLeft();
        QTextOption option(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(
            QRectF(pixelSize, pixelSize + pitch * i, image.width() - 2 * pixelSize, pitch),
            lines[i], option);
    }
    return image;
}

QList<ScreenText> screenTexts()
{
    struct Kind {
        const char *name;
        const char *family;
        QStringList lines;
    };
    const QList<Kind> kinds = {
        {"English",
         "DejaVu Sans",
         {"The quarterly report shows that revenue grew by 12 percent",
          "while costs stayed flat; ship in March 2024.",
          "Call me at 555-0142 or write to dana@example.org"}},
        {"Hebrew",
         "DejaVu Sans",
         {"הדוח הרבעוני מראה שההכנסות גדלו", "בזמן שהעלויות נשארו יציבות",
          "הצוות מצפה שהגרסה החדשה תצא בקרוב"}},
        {"Arabic",
         "DejaVu Sans",
         {"يظهر التقرير الفصلي أن الإيرادات نمت", "بينما بقيت التكاليف ثابتة",
          "يتوقع الفريق إطلاق الإصدار الجديد قريبا"}},
        {"monospace",
         "DejaVu Sans Mono",
         {"int main(int argc, char **argv) {", "return runBenchmarks(argc, argv, 42);",
          "Some known text 123"}},
        {"Hebrew and Latin",
         "DejaVu Sans",
         {"פגישה עם Dana ב-10:30 בחדר 4", "Lunch with דנה at noon",
          "המחיר הוא 45 שקלים ל-Velmora"}},
        {"Arabic and Latin",
         "DejaVu Sans",
         {"الاجتماع مع Dana الساعة 10:30 في الغرفة 4", "Lunch with سارة at 12:15",
          "السعر 45 دولارا لبرنامج Velmora"}},
    };
    QList<ScreenText> texts;
    for (const Kind &kind : kinds) {
        for (const int pixelSize : {11, 13, 16}) {
            for (const bool dark : {false, true}) {
                texts.append({QStringLiteral("%1, %2 px, %3")
                                  .arg(QLatin1String(kind.name))
                                  .arg(pixelSize)
                                  .arg(dark ? "light on dark" : "dark on light"),
                              kind.lines.join(u'\n'),
                              drawnLines(kind.lines, QLatin1String(kind.family), pixelSize, dark)});
            }
        }
    }
    return texts;
}

// The text as the user would keep it: the lines that hold something, trimmed, without direction
// marks (the command wraps mixed lines in them) and without the command's page end.
QString comparable(QString text)
{
    text.remove(QChar(0x200E));
    text.remove(QChar(0x200F));
    text.remove(u'\f');
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines.join(u'\n');
}

void countErrors(benchmark::State &state, const ScreenText &text, const QString &read)
{
    state.counters["errors/" + text.name.toStdString()] =
        double(editDistance(comparable(read), text.text));
    state.counters["characters/" + text.name.toStdString()] = double(text.text.size());
}

// Recognition is the same every time: one pass gives the figures.
void BM_ReadingErrors(benchmark::State &state)
{
    const QList<ScreenText> texts = screenTexts();
    OCRService service(QStringLiteral(VELMORA_OCR_PROGRAM));
    for (auto _ : state) {
        for (const ScreenText &text : texts) {
            QEventLoop loop;
            QString read;
            service.recognize(text.image, [&](const OCRResult &result) {
                if (const auto *recognized = std::get_if<QString>(&result))
                    read = *recognized;
                loop.quit();
            });
            loop.exec();
            countErrors(state, text, read);
        }
    }
}
BENCHMARK(BM_ReadingErrors)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_ReadingErrorsCommand(benchmark::State &state)
{
    const QList<ScreenText> texts = screenTexts();
    QTemporaryDir folder;
    const QString languages = OCRLanguages::select(OCRLanguages::installed(tessdata)).join(u'+');
    // One thread: the text read is the same, and the machine's other work is not crowded out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    for (auto _ : state) {
        for (const ScreenText &text : texts) {
            const QString png = folder.filePath(QStringLiteral("text.png"));
            QProcess command;
            command.setProcessEnvironment(environment);
            if (!text.image.save(png)) {
                state.SkipWithError("cannot save the image");
                return;
            }
            command.start(QStringLiteral("tesseract"),
                          {png, QStringLiteral("-"), QStringLiteral("-l"), languages});
            if (!command.waitForFinished(60000) || command.exitCode() != 0) {
                state.SkipWithError("the tesseract command failed");
                return;
            }
            countErrors(state, text, QString::fromUtf8(command.readAllStandardOutput()));
        }
    }
}
BENCHMARK(BM_ReadingErrorsCommand)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv, false);
}
