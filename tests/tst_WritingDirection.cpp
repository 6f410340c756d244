#include "WritingDirection.h"

#include <QTest>

class TestWritingDirection : public QObject {
    Q_OBJECT

private slots:
    void detect_data();
    void detect();
    void effective();
};

void TestWritingDirection::detect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("expected");
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    const auto u = [](std::initializer_list<char32_t> scalars) {
        return QString::fromUcs4(scalars.begin(), qsizetype(scalars.size()));
    };
    QTest::newRow("empty") << QString() << ltr;
    QTest::newRow("digits and punctuation") << QStringLiteral("12, 34.5 (!) -- ") << ltr;
    QTest::newRow("neutral before Arabic") << (QStringLiteral("42: ") + u({0x0645, 0x0631})) << rtl;
    QTest::newRow("Latin then Arabic") << (QStringLiteral("hi ") + u({0x0645})) << ltr;
    QTest::newRow("Arabic then Latin") << (u({0x0645}) + QStringLiteral(" hi")) << rtl;
    QTest::newRow("Arabic-Indic digits") << u({0x0661, 0x0662}) << rtl;
    QTest::newRow("Hebrew point first") << u({0x05B0, 'a'}) << rtl;
    QTest::newRow("Cyrillic alone") << u({0x0416, 0x0416}) << ltr;
    QTest::newRow("Cyrillic then Hebrew") << u({0x0416, ' ', 0x05D0}) << rtl;
    QTest::newRow("Greek then Arabic") << u({0x03A9, 0x0645}) << rtl;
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
    QTest::newRow("lone surrogate then Latin")
        << (QString(QChar(0xD800)) + QStringLiteral("a")) << ltr;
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
    QCOMPARE(WritingDirection::effective(NoteDirection::Auto, arabic), Qt::RightToLeft);
    QCOMPARE(WritingDirection::effective(NoteDirection::Auto, QString()), Qt::LeftToRight);
}

QTEST_GUILESS_MAIN(TestWritingDirection)
#include "tst_WritingDirection.moc"
