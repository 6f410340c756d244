#pragma once

#include "AppTheme.h"
#include "LaunchAction.h"
#include "Preferences.h"
#include "WindowSizePreset.h"

#include <QObject>

// The user's settings: the default window size, the theme and the global key of each action.
// Every assignment, also of the current value, is stored at once and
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

    // The key that runs `action` from any program, in Qt's portable key text ("Ctrl+Alt+N"), or
    // empty for none. Until the user chooses, Show or Hide Notes has defaultGlobalShortcut() and
    // the others have none; a key the user removed stays removed.
    QString globalShortcut(LaunchAction action) const;
    void setGlobalShortcut(LaunchAction action, const QString &keys);
    static QString defaultGlobalShortcut(LaunchAction action);

signals:
    void defaultWindowSizeChanged(WindowSizePreset preset);
    void themeChanged(AppTheme theme);
    void globalShortcutChanged(LaunchAction action);

private:
    Preferences m_preferences;
    WindowSizePreset m_defaultWindowSize;
    AppTheme m_theme;
};
