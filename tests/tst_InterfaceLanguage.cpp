// The language the interface speaks: which of the user's languages is chosen, from the desktop's
// variables in their order, as the application itself chooses it; and the direction each
// translation lays the interface out in.

#include "InterfaceLanguage.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosen_data();
    void chosen();
    void applicationSpeaksTheDesktopsLanguage_data();
    void applicationSpeaksTheDesktopsLanguage();
    void translationsLayOutInTheirDirection_data();
    void translationsLayOutInTheirDirection();
};

void TestInterfaceLanguage::chosen_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    // As Qt lists LANGUAGE=he and LANG=ar_EG.UTF-8.
    QTest::newRow("Hebrew") << QStringList{"he", "he-Hebr-IL", "he-IL"} << "he";
    QTest::newRow("Arabic of a country") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "ar";
    QTest::newRow("an unspoken language passes to the next")
        << QStringList{"pt-BR", "pt-Latn-BR", "pt", "fr", "fr-Latn-FR", "fr-FR"} << "fr";
    // English is the interface's own language, so an English first choice gives no translation,
    // even though Hebrew is offered later in the list.
    QTest::newRow("English first is English")
        << QStringList{"en-US", "en-Latn-US", "en", "he", "he-Hebr-IL", "he-IL"} << QString();
    // The C locale and an empty list both give no translation.
    QTest::newRow("the C locale") << QStringList{"C"} << QString();
    QTest::newRow("nothing spoken") << QStringList{"ja-JP", "ja"} << QString();
    QTest::newRow("none") << QStringList{} << QString();
}

void TestInterfaceLanguage::chosen()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    // The second argument is the set of translations available. The first preferred entry whose
    // language is among them wins, so "ar-EG" gives "ar".
    QCOMPARE(InterfaceLanguage::chosen(preferred, {"ar", "de", "es", "fr", "he", "ru"}), language);
}

// `velmora --check-desktop` prints its lines in the interface's language; without a display or a
// session bus it answers at once, and its first line's label is "Session".
void TestInterfaceLanguage::applicationSpeaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language"); // empty: English
    QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE=he"} << "he";
    QTest::newRow("LANGUAGE before LC_ALL")
        << QStringList{"LANGUAGE=ar", "LC_ALL=he_IL.UTF-8"} << "ar";
    // A LANGUAGE set to nothing counts as unset, so LC_ALL decides and LANG is never reached.
    QTest::newRow("an empty LANGUAGE gives way")
        << QStringList{"LANGUAGE=", "LC_ALL=he_IL.UTF-8", "LANG=ar_EG.UTF-8"} << "he";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LC_ALL=ar_EG.UTF-8", "LC_MESSAGES=he_IL.UTF-8"} << "ar";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LC_MESSAGES=he_IL.UTF-8", "LANG=ar_EG.UTF-8"} << "he";
    QTest::newRow("LANG") << QStringList{"LANG=ar_SA.UTF-8"} << "ar";
    QTest::newRow("a list passes over what is not spoken")
        << QStringList{"LANGUAGE=pt_BR:he:ar"} << "he";
    QTest::newRow("English first") << QStringList{"LANGUAGE=en_GB:he"} << QString();
    QTest::newRow("nothing set") << QStringList{} << QString();
}

void TestInterfaceLanguage::applicationSpeaksTheDesktopsLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);

    // The expected label comes from the same translation the application would load. English rows
    // and untranslated text fall back to the source text "Session".
    QTranslator translation;
    if (!language.isEmpty())
        QVERIFY(translation.load("velmora_" + language, ":/i18n"));
    QString label = translation.translate("DesktopCheck", "Session");
    if (label.isEmpty())
        label = "Session";

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited language, display and bus variables are removed, so only the row's variables
    // decide the language and the application finds no display or bus to wait on.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG",
                             "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    for (const QString &variable : std::as_const(variables))
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    environment.insert("XDG_SESSION_TYPE", "x11");
    // A fresh temporary directory serves as runtime, home and config directory, so no existing
    // settings reach the checked process.
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    QProcess check;
    check.setProcessEnvironment(environment);
    check.start(VELMORA_APP, {"--check-desktop"});
    // The process gets up to 20 seconds. The printed output is shown if the label check fails.
    QVERIFY(check.waitForFinished(20000));
    const QString printed = QString::fromUtf8(check.readAllStandardOutput());
    QVERIFY2(printed.startsWith(label + ": "), qPrintable(printed));
}

void TestInterfaceLanguage::translationsLayOutInTheirDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("he") << "he" << Qt::RightToLeft;
    QTest::newRow("ar") << "ar" << Qt::RightToLeft;
    QTest::newRow("de") << "de" << Qt::LeftToRight;
    QTest::newRow("fr") << "fr" << Qt::LeftToRight;
    QTest::newRow("es") << "es" << Qt::LeftToRight;
    QTest::newRow("ru") << "ru" << Qt::LeftToRight;
}

// Velmora's own translation says the direction, also where Qt's translations are not installed.
void TestInterfaceLanguage::translationsLayOutInTheirDirection()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    QTranslator translation;
    QVERIFY(translation.load("velmora_" + language, ":/i18n"));
    // Installing the translator is what makes direction() read it. It is removed afterwards so the
    // next row starts without it.
    QCoreApplication::installTranslator(&translation);
    QCOMPARE(InterfaceLanguage::direction(), direction);
    QCoreApplication::removeTranslator(&translation);
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_InterfaceLanguage.moc"
