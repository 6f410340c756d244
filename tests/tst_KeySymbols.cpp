#include "KeySymbols.h"

#include <QTest>

#include <xkbcommon/xkbcommon.h>

#include <memory>

// Where a key's symbol sits on keyboard maps as users set them, the maps compiled from the
// system's layout files as the X server compiles them.
class TestKeySymbols : public QObject {
    Q_OBJECT

private slots:
    void placesAreEveryKeyThatGivesTheSymbol_data();
    void placesAreEveryKeyThatGivesTheSymbol();
};

using Places = QList<KeySymbols::KeyPlace>;
Q_DECLARE_METATYPE(Places)

void TestKeySymbols::placesAreEveryKeyThatGivesTheSymbol_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<QString>("variants");
    QTest::addColumn<QByteArray>("keysym"); // its X name
    QTest::addColumn<Places>("places");     // keycode, group, Shift

    // The N key is keycode 57 on a PC keyboard.
    QTest::newRow("N, Hebrew then English") << "il,us"
                                            << "" << QByteArray("n") << Places{{57, 1, false}};
    QTest::newRow("N, Arabic then English") << "ara,us"
                                            << "" << QByteArray("n") << Places{{57, 1, false}};
    QTest::newRow("N, English then Hebrew") << "us,il"
                                            << "" << QByteArray("n") << Places{{57, 0, false}};
    QTest::newRow("N, Hebrew alone") << "il"
                                     << "" << QByteArray("n") << Places{};
    QTest::newRow("N, French and English, the same key")
        << "fr,us"
        << "" << QByteArray("n") << Places{{57, 0, false}, {57, 1, false}};
    QTest::newRow("Z, German and English, two keys")
        << "de,us"
        << "" << QByteArray("z") << Places{{29, 0, false}, {52, 1, false}};
    QTest::newRow("N, Dvorak") << "us"
                               << "dvorak" << QByteArray("n") << Places{{46, 0, false}};
    QTest::newRow("slash, German: Shift+7") << "de"
                                            << "" << QByteArray("slash") << Places{{16, 0, true}};
    // "@" is AltGr+Q there: a level no global key reaches.
    QTest::newRow("at, German: AltGr only") << "de"
                                            << "" << QByteArray("at") << Places{};
    // A key that the map gives one group has it in every group.
    QTest::newRow("F9, Hebrew then English") << "il,us"
                                             << "" << QByteArray("F9") << Places{{75, 0, false}};
}

void TestKeySymbols::placesAreEveryKeyThatGivesTheSymbol()
{
    QFETCH(QString, layouts);
    QFETCH(QString, variants);
    QFETCH(QByteArray, keysym);
    QFETCH(Places, places);

    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), &xkb_context_unref);
    QVERIFY(context);
    const QByteArray layout = layouts.toLatin1();
    const QByteArray variant = variants.toLatin1();
    const xkb_rule_names names = {"evdev", "pc105", layout.constData(), variant.constData(), ""};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    QVERIFY(keymap);
    const xkb_keysym_t sym = xkb_keysym_from_name(keysym.constData(), XKB_KEYSYM_NO_FLAGS);
    QVERIFY(sym != XKB_KEY_NoSymbol);
    QCOMPARE(KeySymbols::places(keymap.get(), sym), places);
}

QTEST_GUILESS_MAIN(TestKeySymbols)
#include "tst_KeySymbols.moc"
