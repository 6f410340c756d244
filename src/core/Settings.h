#pragma once

#include "AppTheme.h"
#include "Preferences.h"
#include "WindowSizePreset.h"

#include <QObject>

// The user's two settings. Every assignment, also of the current value, is stored at once and
// announced; applying the theme to the windows is the application's work. Main thread only.
class Settings : public QObject {
    Q_OBJECT

public:
    // Reads both values; a missing or unknown value gives the default. Writes nothing.
    explicit Settings(Preferences preferences, QObject *parent = nullptr);

    // The single instance on the user's own preferences, made on first use.
    static Settings &shared();

    WindowSizePreset defaultWindowSize() const { return m_defaultWindowSize; }
    void setDefaultWindowSize(WindowSizePreset preset);

    AppTheme theme() const { return m_theme; }
    void setTheme(AppTheme theme);

signals:
    void defaultWindowSizeChanged(WindowSizePreset preset);
    void themeChanged(AppTheme theme);

private:
    Preferences m_preferences;
    WindowSizePreset m_defaultWindowSize;
    AppTheme m_theme;
};
