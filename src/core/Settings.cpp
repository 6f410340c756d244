#include "Settings.h"

Settings::Settings(Preferences preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_defaultWindowSize(
          windowSizePresetFromRawValue(
              m_preferences.string(PreferenceKey::DefaultWindowSize).value_or(QString()))
              .value_or(WindowSizePreset::Medium))
    , m_theme(
          appThemeFromRawValue(m_preferences.string(PreferenceKey::AppTheme).value_or(QString()))
              .value_or(AppTheme::System))
{}

Settings &Settings::shared()
{
    // Never destroyed: the settings live until the process ends.
    static Settings *const settings = new Settings(Preferences::standard());
    return *settings;
}

void Settings::setDefaultWindowSize(WindowSizePreset preset)
{
    m_defaultWindowSize = preset;
    m_preferences.setString(PreferenceKey::DefaultWindowSize, rawValue(preset));
    emit defaultWindowSizeChanged(preset);
}

void Settings::setTheme(AppTheme theme)
{
    m_theme = theme;
    m_preferences.setString(PreferenceKey::AppTheme, rawValue(theme));
    emit themeChanged(theme);
}
