/*
 * Table-driven unit tests for WritingDirection. Each _data slot declares typed columns and rows,
 * and Qt Test runs the slot of the same name without the suffix once per row, fetching cells by
 * column name. The detect rows and the paragraphDirection rows classify several scripts
 * differently, so edits to either function should be checked against both tables. The
 * paragraphDirection test also compares each non-empty result with QString::isRightToLeft.
 */
#include "WritingDirection.h"

#include <QTest>

class TestWritingDirection : public QObject {
    Q_OBJECT

private slots:
    void detect_data();
    void detect();
    void effective();
    void paragraphDirection_data();
    void paragraphDirection();
};

void TestWritingDirection::detect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("expected");
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    // Builds a QString from UTF-32 scalars, so rows can name characters outside the BMP; 0x1F600,
    // for example, becomes a surrogate pair of two QChars.
    const auto u = [](std::initializer_list<char32_t> scalars) {
        return QString::fromUcs4(scalars.begin(), qsizetype(scalars.size()));
    };
    // Empty text and text with no letters fall back to left-to-right.
    QTest::newRow("empty") << QString() << ltr;
    QTest::newRow("digits and punctuation") << QStringLiteral("12, 34.5 (!) -- ") << ltr;
    QTest::newRow("neutral before Arabic") << (QStringLiteral("42: ") + u({0x0645, 0x0631})) << rtl;
    // Only the first deciding character counts, not the majority: "hi " plus one Arabic letter
    // stays left-to-right.
    QTest::newRow("Latin then Arabic") << (QStringLiteral("hi ") + u({0x0645})) << ltr;
    QTest::newRow("Arabic then Latin") << (u({0x0645}) + QStringLiteral(" hi")) << rtl;
    QTest::newRow("Arabic-Indic digits") << u({0x0661, 0x0662}) << rtl;
    QTest::newRow("Hebrew point first") << u({0x05B0, 'a'}) << rtl;
    // Left-to-right here comes from the fallback; the next row shows Cyrillic does not stop a
    // later Hebrew letter from winning.
    QTest::newRow("Cyrillic alone") << u({0x0416, 0x0416}) << ltr;
    QTest::newRow("Cyrillic then Hebrew") << u({0x0416, ' ', 0x05D0}) << rtl;
    QTest::newRow("Greek then Arabic") << u({0x03A9, 0x0645}) << rtl;
    // In detect, e acute, D with stroke and the multiplication sign decide left-to-right, while
    // 0x1E00 in the row after them is skipped as neutral.
    QTest::newRow("e acute") << u({0x00E9, 0x0645}) << ltr;
    QTest::newRow("D with stroke") << u({0x0110, 0x0645}) << ltr;
    QTest::newRow("Latin Extended Additional is neutral") << u({0x1E00, 0x0645}) << rtl;
    QTest::newRow("multiplication sign") << u({0x00D7, ' ', 0x0645}) << ltr;
    // fromUcs4 would drop a leading byte order mark.
    QTest::newRow("byte order mark then Latin") << (QChar(0xFEFF) + QStringLiteral("ab")) << ltr;
    QTest::newRow("byte order mark then Hebrew") << (QChar(0xFEFF) + u({0x05D0})) << rtl;
    QTest::newRow("byte order mark alone") << QString(QChar(0xFEFF)) << ltr;
    QTest::newRow("last Arabic presentation form") << u({0xFEFC, 'a'}) << rtl;
    QTest::newRow("Latin ligature fi is neutral") << u({0xFB01, 0x05D0}) << rtl;
    QTest::newRow("Hebrew presentation form") << u({0xFB1D, 'a'}) << rtl;
    QTest::newRow("fullwidth Latin is neutral") << u({0xFF21, 0x05D0}) << rtl;
    QTest::newRow("emoji (surrogate pair) then Arabic") << u({0x1F600, 0x0645}) << rtl;
    // A lone high surrogate must not stop the scan, so the following 'a' still decides.
    QTest::newRow("lone surrogate then Latin")
        << (QString(QChar(0xD800)) + QStringLiteral("a")) << ltr;
    // Line breaks and tabs are skipped like other neutrals.
    QTest::newRow("line breaks then Hebrew") << (QStringLiteral("\n\n\t") + u({0x05D0})) << rtl;
}

void TestWritingDirection::detect()
{
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, expected);
    QCOMPARE(WritingDirection::detect(text), expected);
}

void TestWritingDirection::effective()
{
    const QString arabic = QString(QChar(0x0645));
    QCOMPARE(WritingDirection::effective(NoteDirection::Ltr, arabic), Qt::LeftToRight);
    QCOMPARE(WritingDirection::effective(NoteDirection::Rtl, QStringLiteral("English")),
             Qt::RightToLeft);
    // Auto defers to the text, and empty text under Auto gives left-to-right.
    QCOMPARE(WritingDirection::effective(NoteDirection::Auto, arabic), Qt::RightToLeft);
    QCOMPARE(WritingDirection::effective(NoteDirection::Auto, QString()), Qt::LeftToRight);
}

void TestWritingDirection::paragraphDirection_data()
{
    QTest::addColumn<QString>("paragraph");
    // Kept as a string because paragraphDirection can return no direction, which the rows spell
    // "none".
    QTest::addColumn<QString>("expected"); // "ltr", "rtl" or "none"
    const auto u = [](std::initializer_list<char32_t> scalars) {
        return QString::fromUcs4(scalars.begin(), qsizetype(scalars.size()));
    };
    const char32_t lri = 0x2066, rli = 0x2067, pdi = 0x2069, alef = 0x05D0, meem = 0x0645;
    QTest::newRow("empty") << QString() << "none";
    QTest::newRow("digits and punctuation") << QStringLiteral("12:30, (5) -- 7%") << "none";
    // Unlike detect, where the same digits and the lone Hebrew point gave right-to-left, these
    // give no direction.
    QTest::newRow("Arabic-Indic digits") << u({0x0661, 0x0662}) << "none";
    QTest::newRow("Hebrew point alone") << u({0x05B0}) << "none";
    QTest::newRow("Latin") << QStringLiteral("Meeting") << "ltr";
    QTest::newRow("Hebrew") << u({alef, 0x05D1}) << "rtl";
    QTest::newRow("Arabic") << u({meem, 0x0631}) << "rtl";
    QTest::newRow("digits then Hebrew") << (QStringLiteral("10 ") + u({alef})) << "rtl";
    QTest::newRow("Latin then Hebrew") << (QStringLiteral("at ") + u({alef})) << "ltr";
    QTest::newRow("Hebrew point then Latin") << u({0x05B0, 'a'}) << "ltr";
    // Unlike in detect, Cyrillic, Greek, CJK and 0x1E00 decide left-to-right here.
    QTest::newRow("Cyrillic then Hebrew") << u({0x0416, ' ', alef}) << "ltr";
    QTest::newRow("Greek") << u({0x03A9}) << "ltr";
    QTest::newRow("CJK") << u({0x4E2D, alef}) << "ltr";
    QTest::newRow("Latin Extended Additional") << u({0x1E00, meem}) << "ltr";
    QTest::newRow("byte order mark then Hebrew") << (QChar(0xFEFF) + u({alef})) << "rtl";
    QTest::newRow("emoji then Arabic") << u({0x1F600, meem}) << "rtl";
    QTest::newRow("supplementary right-to-left letter") << u({0x10800, 'a'}) << "rtl";
    QTest::newRow("supplementary left-to-right letter") << u({0x1D400, alef}) << "ltr";
    // Characters between an isolate opener and its pdi are skipped, so the Hebrew letter after pdi
    // decides.
    QTest::newRow("Latin inside an isolate, then Hebrew") << u({rli, 'a', pdi, alef}) << "rtl";
    // Trace: lri opens depth 1 and rli depth 2, alef is skipped, pdi returns to depth 1, meem is
    // skipped, pdi returns to depth 0, and then 'a' decides left-to-right.
    QTest::newRow("nested isolates, then Latin")
        << u({lri, rli, alef, pdi, meem, pdi, 'a'}) << "ltr";
    // An isolate that is never closed hides every following character, so nothing decides.
    QTest::newRow("isolate never closed") << u({lri, alef, 'a'}) << "none";
    // A pdi with no open isolate is ignored.
    QTest::newRow("pop without an isolate, then Hebrew") << u({pdi, alef}) << "rtl";
}

void TestWritingDirection::paragraphDirection()
{
    QFETCH(QString, paragraph);
    QFETCH(QString, expected);
    const auto direction = WritingDirection::paragraphDirection(paragraph);
    const QString got = !direction                      ? QStringLiteral("none")
                        : *direction == Qt::RightToLeft ? QStringLiteral("rtl")
                                                        : QStringLiteral("ltr");
    QCOMPARE(got, expected);
    // The text layout reads a paragraph the same way, so a paragraph laid out by Qt's own reading
    // is laid out in the direction given here.
    if (direction)
        QCOMPARE(paragraph.isRightToLeft(), *direction == Qt::RightToLeft);
}

// Runs the tests with a QCoreApplication only. The moc include on the next line is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWritingDirection)
#include "tst_WritingDirection.moc"
