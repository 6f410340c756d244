#include "AppTheme.h"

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
    return QStringLiteral("system");
}

QString displayName(AppTheme theme)
{
    switch (theme) {
    case AppTheme::Light:
        return QStringLiteral("Light");
    case AppTheme::Dark:
        return QStringLiteral("Dark");
    case AppTheme::System:
        break;
    }
    return QStringLiteral("System");
}

std::optional<AppTheme> appThemeFromRawValue(QAnyStringView raw)
{
    for (const AppTheme theme : allAppThemes) {
        if (QAnyStringView::equal(raw, rawValue(theme)))
            return theme;
    }
    return std::nullopt;
}
