/*
 * Tests NoteListCodec, which turns a list of notes into JSON bytes and back, using Qt Test. A
 * data-driven case feeds decode documents it must accept and documents it must reject, then checks
 * the note count and the first note's id, title and direction. Other cases check the exact compact
 * bytes that encode writes. They also check that decoding encoded notes gives back awkward
 * characters such as U+FEFF unchanged, that a repeated id on a later note is replaced, and that
 * deep nesting and an 8 MiB string are handled. The cases share only two fixed identifier strings
 * and the noteJson helper.
 */
#include "NoteListCodec.h"

#include <QTest>

class TestNoteListCodec : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this slot with the slot of the same name without the _data suffix and runs that
    // test once per row added here.
    void decodesByTheReadingRules_data();
    void decodesByTheReadingRules();
    void writesTheCompactOrderedForm();
    void keepsEveryCharacterThroughARoundTrip();
    void keepsALeadingZeroWidthNoBreakSpace_data();
    void keepsALeadingZeroWidthNoBreakSpace();
    void givesLaterDuplicatesFreshIdentifiers();
    void survivesDeepNestingAndHugeStrings();
};

namespace {
// Written in upper case. Accepted rows compare the decoded id with QUuid::fromString of this text,
// so the case used in the JSON must not matter.
const QByteArray id1 = "1B4E28BA-2FA1-11D2-883F-0016D3CCA427";
const QByteArray id2 = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// Wraps key-value text in one object inside an array. For example, the fields "a":1 give
// [{"a":1}].
QByteArray noteJson(const QByteArray &fields)
{
    return "[{" + fields + "}]";
}
} // namespace

void TestNoteListCodec::decodesByTheReadingRules_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count"); // -1: the document fails
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<NoteDirection>("firstDirection");

    // Holds the three keys that every accepted row needs. The rows below add keys after it or
    // build variants without it.
    const QByteArray idTitleText = "\"id\":\"" + id1 + "\",\"title\":\"T\",\"text\":\"x\"";
    // Rows without a direction key, or with a null one, expect Auto. Failing and empty rows still
    // need a value for the column but never compare it.
    const auto ok = NoteDirection::Auto;
    QTest::newRow("all four keys")
        << noteJson(idTitleText + ",\"direction\":\"rtl\"") << 1 << "T" << NoteDirection::Rtl;
    QTest::newRow("key order free") << noteJson("\"direction\":\"ltr\",\"text\":\"x\",\"title\":"
                                                "\"T\",\"id\":\"" +
                                                id1 + "\"")
                                    << 1 << "T" << NoteDirection::Ltr;
    QTest::newRow("no direction") << noteJson(idTitleText) << 1 << "T" << ok;
    QTest::newRow("null direction")
        << noteJson(idTitleText + ",\"direction\":null") << 1 << "T" << ok;
    QTest::newRow("extra key ignored")
        << noteJson(idTitleText + ",\"pinned\":true") << 1 << "T" << ok;
    // The first id must still equal id1 as parsed, so the lower-case spelling has to yield the
    // same QUuid.
    QTest::newRow("lower-case id")
        << noteJson("\"id\":\"" + id1.toLower() + "\",\"title\":\"T\",\"text\":\"\"") << 1 << "T"
        << ok;
    // The JSON escape \/ in the title must come back as a plain slash.
    QTest::newRow("escaped solidus")
        << noteJson("\"id\":\"" + id1 + "\",\"title\":\"a\\/b\",\"text\":\"\"") << 1 << "a/b" << ok;
    QTest::newRow("empty array") << QByteArray("[]") << 0 << "" << ok;
    // White space around the array is allowed.
    QTest::newRow("white space around") << QByteArray(" \n[ ]\n") << 0 << "" << ok;

    // Every row from here on expects decode to return no value. Direction must be one of the
    // lower-case words, title and text must be strings, and the id must be exactly the
    // 36-character form without braces.
    QTest::newRow("direction in other case")
        << noteJson(idTitleText + ",\"direction\":\"RTL\"") << -1 << "" << ok;
    QTest::newRow("unknown direction")
        << noteJson(idTitleText + ",\"direction\":\"up\"") << -1 << "" << ok;
    QTest::newRow("numeric direction")
        << noteJson(idTitleText + ",\"direction\":1") << -1 << "" << ok;
    QTest::newRow("no title") << noteJson("\"id\":\"" + id1 + "\",\"text\":\"x\"") << -1 << ""
                              << ok;
    QTest::newRow("numeric title")
        << noteJson("\"id\":\"" + id1 + "\",\"title\":1,\"text\":\"x\"") << -1 << "" << ok;
    QTest::newRow("null text") << noteJson("\"id\":\"" + id1 + "\",\"title\":\"T\",\"text\":null")
                               << -1 << "" << ok;
    QTest::newRow("35-character id")
        << noteJson("\"id\":\"" + id1.left(35) + "\",\"title\":\"T\",\"text\":\"\"") << -1 << ""
        << ok;
    QTest::newRow("id in braces") << noteJson("\"id\":\"{" + id1 +
                                              "}\",\"title\":\"T\",\"text\":\"\"")
                                  << -1 << "" << ok;
    QTest::newRow("id not hex") << noteJson("\"id\":\"" + id1.left(35) +
                                            "G\",\"title\":\"T\",\"text\":\"\"")
                                << -1 << "" << ok;
    // A single bad element rejects the whole document instead of being skipped.
    QTest::newRow("one bad element among good")
        << "[{" + idTitleText + "},{\"id\":\"" + id2 + "\",\"text\":\"\"}]" << -1 << "" << ok;
    QTest::newRow("top level object") << QByteArray("{}") << -1 << "" << ok;
    QTest::newRow("element not an object") << QByteArray("[1]") << -1 << "" << ok;
    // chopped(2) removes the closing }] and leaves the array unterminated.
    QTest::newRow("truncated") << noteJson(idTitleText).chopped(2) << -1 << "" << ok;
    QTest::newRow("not JSON") << QByteArray("notes") << -1 << "" << ok;
    QTest::newRow("empty bytes") << QByteArray() << -1 << "" << ok;
    QTest::newRow("invalid UTF-8")
        << noteJson("\"id\":\"" + id1 + "\",\"title\":\"\xC3\x28\",\"text\":\"\"") << -1 << ""
        << ok;
    // Anything after the top-level value makes the document fail, not only malformed JSON.
    QTest::newRow("trailing garbage") << QByteArray("[] []") << -1 << "" << ok;
}

void TestNoteListCodec::decodesByTheReadingRules()
{
    QFETCH(QByteArray, json);
    QFETCH(int, count);
    QFETCH(QString, firstTitle);
    QFETCH(NoteDirection, firstDirection);

    const std::optional<QList<Note>> notes = NoteListCodec::decode(json);
    // A negative count marks a row that must be rejected, so nothing else is checked.
    if (count < 0) {
        QVERIFY(!notes);
        return;
    }
    QVERIFY(notes);
    QCOMPARE(notes->size(), count);
    // An empty array has no first note to inspect.
    if (count > 0) {
        QCOMPARE(notes->first().id, QUuid::fromString(QLatin1StringView(id1)));
        QCOMPARE(notes->first().title, firstTitle);
        QCOMPARE(notes->first().direction, firstDirection);
    }
}

void TestNoteListCodec::writesTheCompactOrderedForm()
{
    const QList<Note> notes{
        {QUuid::fromString(QLatin1StringView(id1.toLower())), "a \"b\" \\ c/", "line\n\ttab\x01",
         NoteDirection::Auto},
        {QUuid::fromString(QLatin1StringView(id2)), QString::fromUtf8("مرحبا"), "",
         NoteDirection::Rtl},
    };
    const QByteArray expected = "[{\"id\":\"" + id1 +
                                "\",\"title\":\"a \\\"b\\\" \\\\ c/\",\"text\":\"line\\n\\ttab"
                                "\\u0001\",\"direction\":\"auto\"},{\"id\":\"" +
                                id2 + "\",\"title\":\"" + QString::fromUtf8("مرحبا").toUtf8() +
                                "\",\"text\":\"\",\"direction\":\"rtl\"}]";
    QCOMPARE(NoteListCodec::encode(notes), expected);
    // An empty list encodes to [].
    QCOMPARE(NoteListCodec::encode({}), QByteArray("[]"));

    // Blank notes and notes of control characters alone fill the output to its worst case.
    QList<Note> blank;
    // Even indices get a one-character control title and odd ones an empty title.
    for (int i = 0; i < 50; ++i)
        blank.append(Note{QUuid::createUuid(), i % 2 ? "" : "\x01", "", NoteDirection::Auto});
    // decode returns an optional, and it compares equal to the list only when it holds a value
    // equal to it.
    QCOMPARE(NoteListCodec::decode(NoteListCodec::encode(blank)), blank);
}

void TestNoteListCodec::keepsEveryCharacterThroughARoundTrip()
{
    // Non-breaking space, line and paragraph separators, a character outside the BMP, NUL and a
    // carriage return are the user's own characters and come back unchanged.
    const QString text =
        QString::fromUtf8("a\u00A0b\u2028c\u2029d \U0001F600 שלום\r\n") + QChar(u'\0') + "end";
    QList<Note> notes;
    // One note per direction, so each direction value has to survive the round trip.
    for (const auto direction : {NoteDirection::Auto, NoteDirection::Ltr, NoteDirection::Rtl})
        notes.append(Note{QUuid::createUuid(), "t/" + text, text, direction});
    // Long runs of the characters that take the most room make the output grow as it is written.
    notes.append(Note{QUuid::createUuid(), QString(5000, QChar(0x1F)),
                      QString::fromUtf8("מ\U0001F600").repeated(5000) + QString(5000, QChar('"')),
                      NoteDirection::Auto});
    // Encoding and then decoding must give back every field of every note.
    const auto decoded = NoteListCodec::decode(NoteListCodec::encode(notes));
    QVERIFY(decoded);
    QCOMPARE(*decoded, notes);

    // UTF-8 cannot carry an unpaired surrogate: it is written as the replacement character, and
    // the document stays readable.
    QString broken = "x";
    // 0xD800 is a high surrogate with no low surrogate after it.
    broken.append(QChar(0xD800));
    const auto repaired = NoteListCodec::decode(
        NoteListCodec::encode({Note{QUuid::createUuid(), broken, broken, NoteDirection::Auto}}));
    QVERIFY(repaired);
    // The title holds the same broken string, but only the text is checked.
    QCOMPARE(repaired->first().text, QString("x") + QChar(QChar::ReplacementCharacter));
}

void TestNoteListCodec::keepsALeadingZeroWidthNoBreakSpace_data()
{
    // U+FEFF, which a byte-order mark is made of, is the user's character wherever it stands:
    // text pasted from a file that begins with one starts with it.
    QTest::addColumn<QString>("value");
    // The mark is placed alone, first, doubled, and at both ends around Hebrew text.
    const QChar mark(0xFEFF);
    QTest::newRow("alone") << QString(mark);
    QTest::newRow("before a word") << mark + QString("word");
    QTest::newRow("twice") << QString(2, mark);
    QTest::newRow("before Hebrew") << mark + QString::fromUtf8("שלום") + mark;
}

void TestNoteListCodec::keepsALeadingZeroWidthNoBreakSpace()
{
    QFETCH(QString, value);
    // The second note keeps the title "x", so the mark appears only in its text.
    const QList<Note> notes{{QUuid::createUuid(), value, value, NoteDirection::Auto},
                            {QUuid::createUuid(), "x", value, NoteDirection::Rtl}};
    const QByteArray encoded = NoteListCodec::encode(notes);
    QCOMPARE(NoteListCodec::decode(encoded), notes);
    // The same bytes passed as a QByteArrayView must decode to the same notes.
    QCOMPARE(NoteListCodec::decode(QByteArrayView(encoded)), notes);
}

void TestNoteListCodec::givesLaterDuplicatesFreshIdentifiers()
{
    // The same id appears twice, once in upper case and once in lower case, so they match only
    // when parsed.
    const QByteArray json = "[{\"id\":\"" + id1 +
                            "\",\"title\":\"first\",\"text\":\"\"},{\"id\":\"" + id1.toLower() +
                            "\",\"title\":\"second\",\"text\":\"\"}]";
    const auto notes = NoteListCodec::decode(json);
    QVERIFY(notes);
    QCOMPARE(notes->size(), 2);
    QCOMPARE(notes->at(0).id, QUuid::fromString(QLatin1StringView(id1)));
    QCOMPARE(notes->at(1).title, QString("second"));
    // The first note keeps its id and the later note gets a different one, while its other fields
    // are kept.
    QVERIFY(notes->at(1).id != notes->at(0).id);
}

void TestNoteListCodec::survivesDeepNestingAndHugeStrings()
{
    // The document is 100000 nested empty arrays and must be rejected, not decoded.
    QVERIFY(!NoteListCodec::decode(QByteArray(100000, '[') + QByteArray(100000, ']')));
    // 8 * 1024 * 1024 = 8388608 ASCII bytes. Each byte becomes one QChar, so the two sizes compare
    // directly.
    const QByteArray huge(8 * 1024 * 1024, 'x');
    const auto notes = NoteListCodec::decode(
        noteJson("\"id\":\"" + id1 + "\",\"title\":\"\",\"text\":\"" + huge + "\""));
    QVERIFY(notes);
    QCOMPARE(notes->first().text.size(), huge.size());
}

// Builds main with a QCoreApplication, so the tests need no GUI.
QTEST_GUILESS_MAIN(TestNoteListCodec)
#include "tst_NoteListCodec.moc"
