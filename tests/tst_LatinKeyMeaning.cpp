#include "LatinKeyMeaning.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

class TestLatinKeyMeaning : public QObject {
    Q_OBJECT

private slots:
    void meaning_data();
    void meaning();
};

namespace {

// Keycodes of the evdev keys (an X server's) by their place on the keyboard.
constexpr quint32 Tab = 23;
constexpr quint32 KeyQ = 24;
constexpr quint32 KeyW = 25;
constexpr quint32 KeyY = 29;
constexpr quint32 KeyS = 39;
constexpr quint32 KeyL = 46;
constexpr quint32 Apostrophe = 48;
constexpr quint32 Comma = 59;

// The X state of a press with these modifiers in `group`: Shift, Control and Mod1 (Alt) bits,
// the group in bits 13 and 14.
quint32 xState(Qt::KeyboardModifiers modifiers, int group)
{
    quint32 state = quint32(group) << 13;
    if (modifiers & Qt::ShiftModifier)
        state |= 0x1;
    if (modifiers & Qt::ControlModifier)
        state |= 0x4;
    if (modifiers & Qt::AltModifier)
        state |= 0x8;
    return state;
}

} // namespace

void TestLatinKeyMeaning::meaning_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<int>("group");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<QString>("expected"); // as Qt writes keys; empty: no meaning here

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Hebrew: Q key, where the group gives /")
        << "il,us" << 0 << ctrl << KeyQ << "Ctrl+Q";
    QTest::newRow("Hebrew: W key, where the group gives '")
        << "il,us" << 0 << ctrl << KeyW << "Ctrl+W";
    QTest::newRow("Hebrew: apostrophe key, where the group gives a comma")
        << "il,us" << 0 << ctrl << Apostrophe << "Ctrl+'";
    QTest::newRow("Hebrew: comma key") << "il,us" << 0 << ctrl << Comma << "Ctrl+,";
    QTest::newRow("Hebrew: Shift chooses the Latin group's capital")
        << "il,us" << 0 << ctrlShift << KeyS << "Ctrl+Shift+S";
    QTest::newRow("Hebrew: Shift chooses the Latin group's second level")
        << "il,us" << 0 << ctrlShift << Comma << "Ctrl+Shift+<";
    QTest::newRow("Hebrew: Alt") << "il,us" << 0 << Qt::KeyboardModifiers(Qt::AltModifier) << KeyQ
                                 << "Alt+Q";
    QTest::newRow("Hebrew: typing without Ctrl or Alt")
        << "il,us" << 0 << Qt::KeyboardModifiers() << KeyQ << "";
    QTest::newRow("Hebrew: Shift alone types")
        << "il,us" << 0 << Qt::KeyboardModifiers(Qt::ShiftModifier) << KeyQ << "";
    QTest::newRow("Hebrew: Tab is Tab in every group") << "il,us" << 0 << ctrl << Tab << "";
    QTest::newRow("English group of il,us") << "il,us" << 1 << ctrl << KeyQ << "";
    QTest::newRow("us,il, Hebrew group active") << "us,il" << 1 << ctrl << KeyQ << "Ctrl+Q";
    QTest::newRow("Hebrew alone: no Latin group") << "il" << 0 << ctrl << KeyQ << "";
    QTest::newRow("Arabic: Shift and the L key, where the group gives /")
        << "ara,us" << 0 << ctrlShift << KeyL << "Ctrl+Shift+L";
    QTest::newRow("Russian") << "ru,us" << 0 << ctrl << KeyQ << "Ctrl+Q";
    // The first Latin group, not an English one: the German group has Z where English has Y.
    QTest::newRow("de,ru, Russian group active") << "de,ru" << 1 << ctrl << KeyY << "Ctrl+Z";
    QTest::newRow("Hebrew between two Latin groups") << "de,il,us" << 1 << ctrl << KeyY << "Ctrl+Z";
    QTest::newRow("no X keycode") << "il,us" << 0 << ctrl << quint32(0) << "";
}

void TestLatinKeyMeaning::meaning()
{
    QFETCH(QString, layouts);
    QFETCH(int, group);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, keycode);
    QFETCH(QString, expected);

    LatinKeyMeaning meaning(layouts, nullptr);
    // The key as Qt reads it does not matter: only the physical key and the state do.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, modifiers, keycode, 0,
                          xState(modifiers, group));
    const std::optional<QKeyCombination> latin = meaning.of(event);
    QCOMPARE(latin ? QKeySequence(*latin).toString(QKeySequence::PortableText) : QString(),
             expected);
}

QTEST_MAIN(TestLatinKeyMeaning)
#include "tst_LatinKeyMeaning.moc"
