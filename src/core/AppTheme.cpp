/*
 * Maps each theme to its stored word and its translated label, and turns a stored word back into a
 * theme by trying every theme in turn.
 */
#include "AppTheme.h"

#include <QCoreApplication>

QString rawValue(AppTheme theme)
{
    switch (theme) {
    case AppTheme::Light:
        return QStringLiteral("light");
    case AppTheme::Dark:
        return QStringLiteral("dark");
    case AppTheme::System:
        break;
    }
    // System, and any value outside the enum, fall through to "system".
    return QStringLiteral("system");
}

QString displayName(AppTheme theme)
{
    switch (theme) {
    case AppTheme::Light:
        return QCoreApplication::translate("AppTheme", "Light");
    case AppTheme::Dark:
        return QCoreApplication::translate("AppTheme", "Dark");
    case AppTheme::System:
        break;
    }
    return QCoreApplication::translate("AppTheme", "System");
}

std::optional<AppTheme> appThemeFromRawValue(QAnyStringView raw)
{
    // Only an exact match counts: "Dark" or an empty string yields no theme.
    for (const AppTheme theme : allAppThemes) {
        if (QAnyStringView::equal(raw, rawValue(theme)))
            return theme;
    }
    return std::nullopt;
}
