/*
 * Runs OCRService against the recognizer program named by VELMORA_OCR_PROGRAM on images drawn with
 * QPainter. It checks the recognized text, the error kinds and messages, and how long the program
 * process lives. Results arrive through a callback. The recognize helper waits for the callback
 * and checks that it ran after the call returned and on the application thread. Some tests point
 * TESSDATA_PREFIX at a temporary directory to control which models the program finds. Others give
 * the service a missing program, /bin/true or a shell script that never answers.
 * OCRLanguages::select and ReadingOrder::lineText are tested directly, without the program.
 * Screen-text rows are scored by character error rate against a per-row allowance.
 */
#include "EditDistance.h"
#include "OCRLanguages.h"
#include "OCRService.h"
#include "ReadingOrder.h"
#include "WritingDirection.h"

#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <csignal>
#include <optional>

// How a line of screen text is drawn, and what lies beside it in the selection.
struct ScreenLine {
    // The line to draw. Its writing direction, found by WritingDirection::detect, sets the
    // alignment.
    QString text;
    QString family = QStringLiteral("DejaVu Sans");
    int pixelSize = 13;
    // Draws light grey text on a dark grey fill instead of dark text on a light one.
    bool dark = false;
    // Pixels drawn whole, as a bitmap font draws them.
    bool bitmap = false;
    // The lower edge of a window's title bar, with the foot of its title, above the line.
    bool titleBar = false;
    // A grey window border down the left side.
    bool border = false;
};

// Lets ScreenLine be used as a QTest data column.
Q_DECLARE_METATYPE(ScreenLine)

class TestOCRService : public QObject {
    Q_OBJECT

private slots:
    void recognizesLinesInReadingOrder_data();
    void recognizesLinesInReadingOrder();
    void blankImageHasNoText();
    void noTextModelInstalledIsAnError();
    void programThatCannotServeIsAnError_data();
    void programThatCannotServeIsAnError();
    void selectsPreferredLanguagesInOrder_data();
    void selectsPreferredLanguagesInOrder();
    void programEndsWhenIdleAndStartsAgain();
    void stuckProgramIsEnded_data();
    void stuckProgramIsEnded();
    void readsWithOtherModelsWhenNoPreferredOneIsInstalled();
    void oversizedFrameIsRefusedAtOnce_data();
    void oversizedFrameIsRefusedAtOnce();
    void linesReadInLogicalOrder_data();
    void linesReadInLogicalOrder();
    void readsScreenText_data();
    void readsScreenText();
};

namespace {

// The recognizer program's path, fixed at build time by the macro.
const QString recognizer = QStringLiteral(VELMORA_OCR_PROGRAM);

// Each line gets a 50-pixel band, starting 20 pixels down, in an image 640 pixels wide and 40 +
// 50·n high. Two lines give 140 pixels, and an empty list gives a blank 640×40 image.
QImage rendered(const QStringList &lines, Qt::GlobalColor text = Qt::black,
                Qt::GlobalColor background = Qt::white, int pixelSize = 28)
{
    QImage image(640, 40 + 50 * int(lines.size()), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(text);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(20, 20 + 50 * i, 600, 50), Qt::AlignVCenter, lines[i]);
    return image;
}

// What the callback saw: the result, whether it ran before recognize() returned, and whether it
// ran off the application thread.
struct Delivery {
    std::optional<OCRResult> result;
    bool synchronous = false;
    bool onOtherThread = false;
};

// Asks for a recognition and waits for its completion.
void recognize(OCRService &service, const QImage &image, Delivery &delivery)
{
    // Set only after recognize() returns, so a callback run from inside that call sees false and
    // marks the delivery synchronous.
    bool returned = false;
    service.recognize(image, [&](const OCRResult &result) {
        delivery.result = result;
        delivery.synchronous = !returned;
        delivery.onOtherThread = QThread::currentThread() != qApp->thread();
    });
    returned = true;
    // The result arrives through the event loop, which QTRY keeps running for up to 30 seconds
    // while it polls.
    QTRY_VERIFY_WITH_TIMEOUT(delivery.result.has_value(), 30000);
    QVERIFY(!delivery.synchronous);
    QVERIFY(!delivery.onOtherThread);
}

// An empty model file of that language, which the engine cannot load.
bool putEmptyModel(const QTemporaryDir &tessdata, const QString &language)
{
    // Opening for writing creates the file empty. Returns false if it cannot be created.
    QFile model(tessdata.filePath(language + QStringLiteral(".traineddata")));
    return model.open(QIODevice::WriteOnly);
}

// A recognition by a recognizer program that reads its models from `tessdata` alone.
void recognizeWithModelsIn(const QTemporaryDir &tessdata, const QImage &image, Delivery &delivery)
{
    // Set before the recognition so the program process inherits it, and cleared afterwards so
    // later tests use the default models.
    qputenv("TESSDATA_PREFIX", tessdata.path().toLocal8Bit());
    OCRService service(recognizer);
    recognize(service, image, delivery);
    qunsetenv("TESSDATA_PREFIX");
}

// Collapses runs of whitespace and lowercases, so case and spacing differences from the recognizer
// do not fail the comparison.
QStringList normalized(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        result.append(line.simplified().toLower());
    return result;
}

// The image is 30 character heights wide and two heights high plus the top margin. At 13 pixels
// that is 390×32, or 390×42 with a title bar.
QImage drawn(const ScreenLine &line)
{
    QFont font(line.family);
    font.setPixelSize(line.pixelSize);
    if (line.bitmap)
        font.setStyleStrategy(QFont::NoAntialias);
    const int top = line.titleBar ? 16 : 6;
    QImage image(line.pixelSize * 30, top + line.pixelSize * 2, QImage::Format_RGB32);
    image.fill(line.dark ? QColor(40, 40, 40) : QColor(250, 250, 250));
    QPainter painter(&image);
    if (line.titleBar) {
        QLinearGradient shade(0, 0, 0, 9);
        shade.setColorAt(0, QColor(60, 60, 70));
        shade.setColorAt(1, QColor(90, 90, 100));
        painter.fillRect(QRect(0, 0, image.width(), 9), shade);
        painter.fillRect(QRect(0, 9, image.width(), 1), QColor(30, 30, 30));
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(14);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(Qt::white);
        // The baseline at y=4 puts most of the 14-pixel bold title above the image, so only the
        // foot of its letters shows below the bar.
        painter.drawText(image.width() / 3, 4, QStringLiteral("Document - Editor"));
    }
    if (line.border)
        painter.fillRect(QRect(0, 0, 2, image.height()), QColor(160, 160, 160));
    painter.setFont(font);
    painter.setPen(line.dark ? QColor(225, 225, 225) : QColor(25, 25, 25));
    // Right-to-left text is right-aligned and laid out right to left, as a display shows it.
    const Qt::LayoutDirection direction = WritingDirection::detect(line.text);
    QTextOption option(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setTextDirection(direction);
    // The text box starts 8 pixels in, clear of the 2-pixel border, and is 1.5 character heights
    // tall.
    painter.drawText(QRectF(8, top, image.width() - 16, line.pixelSize * 1.5), line.text, option);
    return image;
}

// The share of the characters of `expected` that `read` gets wrong: the edit distance between the
// two over the length of `expected`.
double characterErrorRate(const QString &read, const QString &expected)
{
    // For example, 2 edits against a 40-character expected line give 0.05.
    return double(editDistance(read, expected)) / double(expected.size());
}

// The words of `text` where a display puts them, shown in the direction its first strong letter
// gives, as a recognizer would find them: each word's characters in logical order, with its box.
QList<RecognizedWord> wordsAsShown(const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(WritingDirection::detect(text));
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(4000);
    layout.endLayout();
    QList<RecognizedWord> words;
    qsizetype start = 0;
    // start tracks each word's first character. Adding the word's length plus one skips the
    // separating space: in "Call דנה 10" the words start at 0, 5 and 9.
    for (const QString &word : text.split(u' ')) {
        QRectF box;
        for (const QGlyphRun &run : layout.glyphRuns(int(start), int(word.size())))
            box |= run.boundingRect();
        words.append({word, box.toRect()});
        start += word.size() + 1;
    }
    return words;
}

// Sorting by the left edge of each box gives the visual order, whatever order the list had.
QStringList leftToRight(QList<RecognizedWord> words)
{
    std::sort(words.begin(), words.end(), [](const RecognizedWord &a, const RecognizedWord &b) {
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const RecognizedWord &word : words)
        texts.append(word.text);
    return texts;
}

} // namespace

void TestOCRService::recognizesLinesInReadingOrder_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QStringList>("lines");

    const QStringList latin = {"Quick brown foxes", "jump over the lazy dog"};
    QTest::newRow("two Latin lines") << rendered(latin) << latin;
    const QStringList arabic = {"مرحبا بالعالم"};
    QTest::newRow("Arabic") << rendered(arabic) << arabic;
    const QStringList hebrew = {"שלום עולם"};
    QTest::newRow("Hebrew") << rendered(hebrew) << hebrew;
    const QStringList mixed = {"Hello שלום world"};
    // One line that mixes directions with no directional marks in it.
    QTest::newRow("mixed directions, no marks") << rendered(mixed) << mixed;
    // Light text of a dark theme, at a size screens show
    const QStringList light = {"Light text on a dark screen", "in a small font"};
    QTest::newRow("white on black") << rendered(light, Qt::white, Qt::black, 16) << light;
}

void TestOCRService::recognizesLinesInReadingOrder()
{
    QFETCH(QImage, image);
    QFETCH(QStringList, lines);

    OCRService service(recognizer);
    Delivery delivery;
    recognize(service, image, delivery);
    QVERIFY(delivery.result);
    const OCRResult result = *delivery.result;
    if (const auto *error = std::get_if<OCRError>(&result))
        QFAIL(qPrintable(QStringLiteral("error: ") + error->message));
    const QString text = std::get<QString>(result);
    QCOMPARE(normalized(text.split(u'\n')), normalized(lines));
    // The result must contain no left-to-right mark (U+200E) and no right-to-left mark (U+200F).
    QVERIFY(!text.contains(QChar(0x200E)) && !text.contains(QChar(0x200F)));
}

void TestOCRService::blankImageHasNoText()
{
    OCRService service(recognizer);
    Delivery delivery;
    // The empty list draws a blank 640×40 image. It must give a NoText error with an empty
    // message.
    recognize(service, rendered({}), delivery);
    QCOMPARE(delivery.result, OCRResult(OCRError{OCRErrorKind::NoText, {}}));
}

void TestOCRService::noTextModelInstalledIsAnError()
{
    QTemporaryDir tessdata;
    // The directory holds only an empty "osd" model. The message must then point to the
    // tesseract-ocr- language packages.
    QVERIFY(putEmptyModel(tessdata, "osd"));
    Delivery delivery;
    recognizeWithModelsIn(tessdata, rendered({"Text"}), delivery);

    QVERIFY(delivery.result && std::holds_alternative<OCRError>(*delivery.result));
    const OCRResult result = *delivery.result;
    QCOMPARE(std::get<OCRError>(result).kind, OCRErrorKind::Vision);
    QVERIFY(std::get<OCRError>(result).message.contains(u"tesseract-ocr-"));
}

void TestOCRService::programThatCannotServeIsAnError_data()
{
    QTest::addColumn<QString>("program");

    // A path where no program exists.
    QTest::newRow("missing") << QStringLiteral("/nonexistent/velmora-ocr");
    // A program that exits at once without answering.
    QTest::newRow("ends at once") << QStringLiteral("/bin/true");
}

void TestOCRService::programThatCannotServeIsAnError()
{
    QFETCH(QString, program);

    OCRService service(program);
    Delivery delivery;
    recognize(service, rendered({"Text"}), delivery);
    QVERIFY(delivery.result && std::holds_alternative<OCRError>(*delivery.result));
    const OCRError error = std::get<OCRError>(*delivery.result);
    QCOMPARE(error.kind, OCRErrorKind::Vision);
    // The message names the program path, and no process is left running.
    QVERIFY2(error.message.contains(program), qPrintable(error.message));
    QVERIFY(!service.isRunning());
}

void TestOCRService::selectsPreferredLanguagesInOrder_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("selected");

    // Selected models follow the preferred list's order and leave out osd, which is installed but
    // not chosen.
    QTest::newRow("Debian's usual three")
        << QStringList{"heb", "ara", "eng", "osd"} << QStringList{"eng", "ara", "heb"};
    QTest::newRow("the preferred list's order, not the installed one")
        << QStringList{"nld", "tur", "kor", "jpn", "chi_tra", "chi_sim", "rus", "por",
                       "ita", "spa", "deu", "fra", "eng",     "heb",     "ara"}
        << QStringList{"eng", "ara",     "heb",     "fra", "deu", "spa", "ita", "por",
                       "rus", "chi_sim", "chi_tra", "jpn", "kor", "tur", "nld"};
    QTest::newRow("others left out")
        << QStringList{"fra", "pol", "chi_sim_vert", "enm", "deu"} << QStringList{"fra", "deu"};
    QTest::newRow("nothing preferred: every model that reads text")
        << QStringList{"equ", "fin", "osd", "pol"} << QStringList{"fin", "pol"};
    QTest::newRow("orientation and equations only") << QStringList{"osd", "equ"} << QStringList{};
    QTest::newRow("nothing installed") << QStringList{} << QStringList{};
}

void TestOCRService::selectsPreferredLanguagesInOrder()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, selected);

    QCOMPARE(OCRLanguages::select(installed), selected);
}

void TestOCRService::programEndsWhenIdleAndStartsAgain()
{
    // The second argument is the idle time. At 200 ms the program ends soon after the recognition,
    // and ended is emitted.
    OCRService service(recognizer, std::chrono::milliseconds(200));
    QSignalSpy ended(&service, &OCRService::ended);
    QVERIFY(!service.isRunning());

    Delivery first;
    recognize(service, rendered({"First scan"}), first);
    QVERIFY(first.result && std::holds_alternative<QString>(*first.result));
    QVERIFY(service.isRunning());
    // Waits up to 10 seconds for the idle end.
    QVERIFY(ended.wait(10000));
    QVERIFY(!service.isRunning());

    Delivery second;
    recognize(service, rendered({"Second scan"}), second);
    QCOMPARE(normalized({std::get<QString>(*second.result)}), QStringList{"second scan"});
    // A later recognition starts the program again and gets a result.
    QVERIFY(service.isRunning());
}

void TestOCRService::stuckProgramIsEnded_data()
{
    QTest::addColumn<bool>("quit");

    QTest::newRow("at the deadline") << false;
    QTest::newRow("when the application quits") << true;
}

// A recognizer that never answers ends at the recognition's deadline, which fails the
// recognition, or when the application quits during the recognition: without a warning, and
// with nothing left running.
void TestOCRService::stuckProgramIsEnded()
{
    QFETCH(bool, quit);
    QTemporaryDir dir;
    const QString program = dir.filePath("stuck-recognizer");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its own PID to "<script>.pid" and then execs sleep, so that PID stays the
    // sleeping process's.
    script.write("#!/bin/sh\necho $$ >\"$0.pid\"\nexec sleep 600\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Any warning that mentions QProcess fails the test, such as one given when a QProcess is
    // destroyed while running.
    QTest::failOnWarning(QRegularExpression("QProcess"));

    std::optional<OCRService> service(std::in_place, program, std::chrono::seconds(60),
                                      quit ? std::chrono::seconds(60) : std::chrono::seconds(1));
    std::optional<OCRResult> result;
    service->recognize(rendered({"Text"}), [&](const OCRResult &r) { result = r; });
    const auto writtenPid = [&program] {
        QFile file(program + ".pid");
        const QByteArray line = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Only a line ending in a newline counts, so a file still being written reads as 0.
        return line.endsWith('\n') ? pid_t(line.trimmed().toInt()) : pid_t(0);
    };
    QTRY_VERIFY(writtenPid() > 0);
    const pid_t pid = writtenPid();
    // Signal 0 only checks that the process exists.
    QVERIFY(pid > 0 && ::kill(pid, 0) == 0);

    if (quit) {
        // Destroying the service ends the program without calling the callback.
        service.reset();
        QVERIFY(!result);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
        QVERIFY(std::holds_alternative<OCRError>(*result));
        const OCRError error = std::get<OCRError>(*result);
        QCOMPARE(error.kind, OCRErrorKind::Vision);
        QCOMPARE(error.message, QString("The text recognizer did not finish within a second."));
        QVERIFY(!service->isRunning());
    }
    // Ended and reaped: the process is gone.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 5000);
}

// As after installing one language package without its recommended English model: an English
// model under another language's name, beside an orientation model that reads no text (left empty
// here, so that loading it would fail).
void TestOCRService::readsWithOtherModelsWhenNoPreferredOneIsInstalled()
{
    QTemporaryDir tessdata;
    // The system English model copied under the name "pol", so only a non-preferred name is
    // installed.
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"),
                        tessdata.filePath(QStringLiteral("pol.traineddata"))));
    QVERIFY(putEmptyModel(tessdata, "osd"));
    Delivery delivery;
    const QStringList lines = {"Quick brown foxes"};
    recognizeWithModelsIn(tessdata, rendered(lines), delivery);

    QVERIFY(delivery.result);
    const OCRResult result = *delivery.result;
    if (const auto *error = std::get_if<OCRError>(&result))
        QFAIL(qPrintable(QStringLiteral("error: ") + error->message));
    QCOMPARE(normalized(std::get<QString>(result).split(u'\n')), normalized(lines));
}

void TestOCRService::oversizedFrameIsRefusedAtOnce_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("wider than two 8K screens") << QSize(16385, 8);
    // 12000 × 9000 is 108 million pixels.
    QTest::newRow("more pixels than the bound") << QSize(12000, 9000);
    // A 32768 × 32768 frame.
    QTest::newRow("as large as the protocol can say") << QSize(32768, 32768);
}

// A frame no screen gives would take gigabytes and minutes: the service refuses it without
// starting the program, and the program itself refuses a request that announces one.
void TestOCRService::oversizedFrameIsRefusedAtOnce()
{
    QFETCH(QSize, size);

    OCRService service(recognizer);
    Delivery delivery;
    // One bit a pixel keeps the test's own picture small.
    recognize(service, QImage(size, QImage::Format_Mono), delivery);
    QVERIFY(delivery.result && std::holds_alternative<OCRError>(*delivery.result));
    const OCRError error = std::get<OCRError>(*delivery.result);
    QCOMPARE(error.kind, OCRErrorKind::Vision);
    QVERIFY2(error.message.contains("too large"), qPrintable(error.message));
    // The service refused the frame without starting the program.
    QVERIFY(!service.isRunning());

    QProcess program;
    program.start(recognizer);
    QVERIFY(program.waitForStarted());
    QByteArray header;
    // QDataStream writes big-endian by default. Only the width and height are sent, with no pixel
    // data, and the program must exit with code 2 within 5 seconds.
    QDataStream(&header, QIODevice::WriteOnly) << quint32(size.width()) << quint32(size.height());
    program.write(header);
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 2);
}

void TestOCRService::linesReadInLogicalOrder_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");

    QTest::newRow("Hebrew with a Latin name")
        << QString("פגישה עם Dana מחר") << QString("פגישה עם Dana מחר");
    QTest::newRow("Hebrew with a time and a number")
        << QString("פגישה עם Dana ב-10:30 בחדר 4") << QString("פגישה עם Dana ב-10:30 בחדר 4");
    QTest::newRow("Hebrew opening with a number")
        << QString("10 אנשים באו") << QString("10 אנשים באו");
    QTest::newRow("Latin with one Hebrew word")
        << QString("Lunch with דנה at noon") << QString("Lunch with דנה at noon");
    QTest::newRow("Latin ending in a Hebrew word and its number")
        << QString("Call דנה 10") << QString("Call דנה 10");
    QTest::newRow("Arabic with Latin digits") << QString("الاجتماع الساعة 10:30 في الغرفة 4")
                                              << QString("الاجتماع الساعة 10:30 في الغرفة 4");
    QTest::newRow("Arabic with a Latin name and its number")
        << QString("اتصل بـ Dana 3 مرات") << QString("اتصل بـ Dana 3 مرات");
    // Digits only, which have no strong direction of their own.
    QTest::newRow("numbers only") << QString("12 34 5678") << QString("12 34 5678");
}

// The words come in the order a recognizer may give, last first; only their boxes may count. The
// text read back, shown again, puts every word where it was.
void TestOCRService::linesReadInLogicalOrder()
{
    QFETCH(QString, shown);
    QFETCH(QString, read);

    QList<RecognizedWord> words = wordsAsShown(shown);
    // Reversed, the list order is wrong, so lineText must order the words by their boxes.
    std::reverse(words.begin(), words.end());
    const QString text = ReadingOrder::lineText(words);
    QCOMPARE(text, read);
    // Laid out again, the text must put the words in the same left-to-right order as the original
    // boxes.
    QCOMPARE(leftToRight(wordsAsShown(text)), leftToRight(words));
}

void TestOCRService::readsScreenText_data()
{
    QTest::addColumn<ScreenLine>("line");
    // The highest character error rate the row accepts.
    QTest::addColumn<double>("allowance");

    QTest::newRow("Hebrew with a Latin name and a time")
        << ScreenLine{.text = "פגישה עם Dana ב-10:30 בחדר 4"} << 0.05;
    QTest::newRow("Arabic with a Latin name and digits, light on dark")
        << ScreenLine{.text = "الاجتماع مع Dana الساعة 10:30 في الغرفة 4", .dark = true} << 0.05;
    QTest::newRow("short Latin words in a Hebrew line")
        << ScreenLine{.text = "קניתי PC חדש, הכל OK"} << 0.05;
    // An allowance of 0 fails on any misread character.
    QTest::newRow("a single number") << ScreenLine{.text = "42"} << 0.0;
    QTest::newRow("Latin with a Hebrew name")
        << ScreenLine{.text = "Lunch with דנה at 12:15 today", .pixelSize = 14} << 0.05;
    QTest::newRow("monospace beside a title bar's edge, light on dark")
        << ScreenLine{.text = "int main(int argc, char **argv)",
                      .family = "DejaVu Sans Mono",
                      .pixelSize = 11,
                      .dark = true,
                      .titleBar = true}
        << 0.05;
    QTest::newRow("Hebrew beside a title bar's edge")
        << ScreenLine{.text = "הדוח הרבעוני מראה שההכנסות גדלו", .titleBar = true} << 0.05;
    QTest::newRow("small, 11 pixels")
        << ScreenLine{.text = "Revenue grew by 12 percent in March 2024", .pixelSize = 11} << 0.05;
    // Dots of 11-pixel Arabic letters are missed at times ("ن" read as "ت"); whole words read as
    // Latin letters are not.
    QTest::newRow("small Arabic, 11 pixels")
        << ScreenLine{.text = "بينما بقيت التكاليف ثابتة", .pixelSize = 11} << 0.1;
    QTest::newRow("small Arabic, 11 pixels, light on dark")
        << ScreenLine{.text = "بينما بقيت التكاليف ثابتة", .pixelSize = 11, .dark = true} << 0.1;
    // Arabic words of 16 pixels that the first model read as Latin letters, unsurely: "تمام" as
    // "plas", "بعناية" as "alias".
    QTest::newRow("Arabic, 16 pixels")
        << ScreenLine{.text = "الاجتماع القادم يوم الأحد في تمام الساعة العاشرة صباحا",
                      .pixelSize = 16}
        << 0.05;
    QTest::newRow("Arabic sentence with a comma, 16 pixels")
        << ScreenLine{.text = "لقد وصلت رسالتك أمس وقرأتها بعناية، وسأرد عليك بالتفصيل قريبا.",
                      .pixelSize = 16}
        << 0.05;
    QTest::newRow("small Hebrew, 10 pixels")
        << ScreenLine{.text = "הצוות מצפה שהגרסה החדשה תצא בקרוב", .pixelSize = 10} << 0.05;
    // Drawn without antialiasing at 17 pixels, next to a 2-pixel grey border at the left edge.
    QTest::newRow("10 x 20 bitmap monospace beside a border")
        << ScreenLine{.text = "Some known text 123",
                      .family = "DejaVu Sans Mono",
                      .pixelSize = 17,
                      .bitmap = true,
                      .border = true}
        << 0.05;
}

// Each line drawn by Qt and read by the recognizer program comes back as it was drawn, but for
// the misreadings the row allows.
void TestOCRService::readsScreenText()
{
    QFETCH(ScreenLine, line);
    QFETCH(double, allowance);

    OCRService service(recognizer);
    Delivery delivery;
    recognize(service, drawn(line), delivery);
    QVERIFY(delivery.result);
    const OCRResult result = *delivery.result;
    if (const auto *error = std::get_if<OCRError>(&result))
        QFAIL(qPrintable(QStringLiteral("error: ") + error->message));
    const QString text = std::get<QString>(result);
    const double rate = characterErrorRate(text, line.text);
    // Logs the rate as a percentage with the text read, even when the row passes.
    qInfo("%.1f %% wrong: %s", rate * 100, qPrintable(text));
    QVERIFY2(rate <= allowance, qPrintable(text));
}

// A GUI application object is created, since drawing text with QFont and QPainter needs one.
QTEST_MAIN(TestOCRService)
#include "tst_OCRService.moc"
