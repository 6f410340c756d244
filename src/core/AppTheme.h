#pragma once

#include <QAnyStringView>
#include <QString>

#include <array>
#include <optional>

// The application's appearance: follow the desktop, or always light, or always dark.
enum class AppTheme { System, Light, Dark };

inline constexpr std::array allAppThemes{AppTheme::System, AppTheme::Light, AppTheme::Dark};

// The stored value, also the theme's identifier: "system", "light", "dark".
QString rawValue(AppTheme theme);
// Shown to the user: "System", "Light", "Dark".
QString displayName(AppTheme theme);
// Exact, case-sensitive match against the raw values.
std::optional<AppTheme> appThemeFromRawValue(QAnyStringView raw);
