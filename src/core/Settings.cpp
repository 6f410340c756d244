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

namespace {

PreferenceKey shortcutKey(LaunchAction action)
{
    switch (action) {
    case LaunchAction::Toggle:
        return PreferenceKey::ShortcutToggle;
    case LaunchAction::NewNote:
        return PreferenceKey::ShortcutNewNote;
    case LaunchAction::QuickSwitcher:
        return PreferenceKey::ShortcutQuickSwitcher;
    case LaunchAction::Scan:
        return PreferenceKey::ShortcutScan;
    }
    Q_UNREACHABLE();
}

} // namespace

QString Settings::globalShortcut(LaunchAction action) const
{
    return m_preferences.string(shortcutKey(action)).value_or(defaultGlobalShortcut(action));
}

void Settings::setGlobalShortcut(LaunchAction action, const QString &keys)
{
    m_preferences.setString(shortcutKey(action), keys);
    emit globalShortcutChanged(action);
}

// Ctrl+Alt with a letter is where these desktops put their own launchers (Ctrl+Alt+T, the
// terminal), and none of KDE Plasma, XFCE, GNOME, Cinnamon or MATE binds N there; the Super key's
// combinations belong to the desktops themselves.
QString Settings::defaultGlobalShortcut(LaunchAction action)
{
    return action == LaunchAction::Toggle ? QStringLiteral("Ctrl+Alt+N") : QString();
}
