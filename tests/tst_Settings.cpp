/*
 * Checks that Settings reads the window size and the theme from a Preferences store and falls back
 * to Medium and System when a key is missing or holds an unrecognised raw string. It also checks
 * that each setter writes the raw string and emits its change signal on every call. Each test
 * builds its own TestHome, so the preferences start empty. A second Settings over the same
 * preferences plays the part of a restart.
 */
#include "Settings.h"
#include "TestHome.h"

#include <QSignalSpy>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void readsStoredValuesWithDefaults_data();
    void readsStoredValuesWithDefaults();
    void assignmentStoresAndAnnouncesEveryTime();
    void storedValuesReadBack();
};

void TestSettings::readsStoredValuesWithDefaults_data()
{
    QTest::addColumn<QString>("storedSize"); // null: not stored
    QTest::addColumn<QString>("storedTheme");
    QTest::addColumn<WindowSizePreset>("size");
    QTest::addColumn<AppTheme>("theme");

    // A null QString means the key is never written, so these defaults come from the key being
    // absent rather than from a bad value.
    QTest::newRow("nothing stored")
        << QString() << QString() << WindowSizePreset::Medium << AppTheme::System;
    QTest::newRow("valid values") << "extraLarge"
                                  << "dark" << WindowSizePreset::ExtraLarge << AppTheme::Dark;
    // Matching is case sensitive: "Large" and "Dark" differ from the raw values "large" and "dark"
    // only in case, yet they still fall back to the defaults.
    QTest::newRow("other letter case") << "Large"
                                       << "Dark" << WindowSizePreset::Medium << AppTheme::System;
    // An empty string counts as unknown, like any raw value that is not in the tables, and yields
    // Medium for the size.
    QTest::newRow("empty and unknown") << ""
                                       << "sepia" << WindowSizePreset::Medium << AppTheme::System;
}

void TestSettings::readsStoredValuesWithDefaults()
{
    QFETCH(QString, storedSize);
    QFETCH(QString, storedTheme);
    QFETCH(WindowSizePreset, size);
    QFETCH(AppTheme, theme);

    TestHome home;
    Preferences preferences = home.preferences();
    // Only non-null strings are written, so in the "nothing stored" row both keys stay absent and
    // string() returns nullopt for them.
    if (!storedSize.isNull())
        preferences.setString(PreferenceKey::DefaultWindowSize, storedSize);
    if (!storedTheme.isNull())
        preferences.setString(PreferenceKey::AppTheme, storedTheme);

    const Settings settings(preferences);
    QCOMPARE(settings.defaultWindowSize(), size);
    QCOMPARE(settings.theme(), theme);
    // Reading writes nothing back: an unknown value stays until the user picks one.
    QCOMPARE(preferences.string(PreferenceKey::DefaultWindowSize),
             storedSize.isNull() ? std::nullopt : std::optional(storedSize));
    QCOMPARE(preferences.string(PreferenceKey::AppTheme),
             storedTheme.isNull() ? std::nullopt : std::optional(storedTheme));
}

void TestSettings::assignmentStoresAndAnnouncesEveryTime()
{
    TestHome home;
    Settings settings(home.preferences());
    QSignalSpy sizes(&settings, &Settings::defaultWindowSizeChanged);
    QSignalSpy themes(&settings, &Settings::themeChanged);

    // The third call repeats System on purpose: the spy must still count it, which shows that the
    // setters signal even when the value is unchanged.
    settings.setTheme(AppTheme::Light);
    settings.setTheme(AppTheme::System);
    settings.setTheme(AppTheme::System);
    settings.setDefaultWindowSize(WindowSizePreset::Large);
    settings.setDefaultWindowSize(WindowSizePreset::Large);

    // Three theme calls give three emissions and two size calls give two, and the first and last
    // emissions carry the values that were passed.
    QCOMPARE(themes.size(), 3);
    QCOMPARE(themes.at(0).at(0).value<AppTheme>(), AppTheme::Light);
    QCOMPARE(themes.at(2).at(0).value<AppTheme>(), AppTheme::System);
    QCOMPARE(sizes.size(), 2);
    QCOMPARE(home.preferences().string(PreferenceKey::AppTheme), QString("system"));
    QCOMPARE(home.preferences().string(PreferenceKey::DefaultWindowSize), QString("large"));

    // A fresh Settings over the same preferences must read back what the setters stored.
    const Settings restarted(home.preferences());
    QCOMPARE(restarted.defaultWindowSize(), WindowSizePreset::Large);
    QCOMPARE(restarted.theme(), AppTheme::System);
}

// The stored raw values are what preference files hold: they stay, and each reads back.
void TestSettings::storedValuesReadBack()
{
    QStringList sizes;
    // Each preset's raw value must parse back to the same preset, and the collected list fixes
    // both the strings and the order of allWindowSizePresets.
    for (const WindowSizePreset preset : allWindowSizePresets) {
        sizes.append(rawValue(preset));
        QCOMPARE(windowSizePresetFromRawValue(rawValue(preset)), preset);
    }
    QCOMPARE(sizes, QStringList({"small", "medium", "large", "extraLarge"}));
    QStringList themes;
    for (const AppTheme theme : allAppThemes) {
        themes.append(rawValue(theme));
        QCOMPARE(appThemeFromRawValue(rawValue(theme)), theme);
    }
    QCOMPARE(themes, QStringList({"system", "light", "dark"}));
}

// The GUI-less main is enough here because these tests create no widgets.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
