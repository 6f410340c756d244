#pragma once

#include "AppTheme.h"

#include <QObject>
#include <QPalette>

class DesktopColorScheme;

// Applies a theme to the whole application: Fusion with a light or a dark palette, or, for
// "system", the desktop's own style and palette, turned dark when the desktop prefers dark and
// its palette is light. Windows follow at once.
class Appearance : public QObject {
    Q_OBJECT

public:
    explicit Appearance(QObject *parent = nullptr);

    void apply(AppTheme theme);

private:
    static QPalette darkPalette();
    void applyPalette(const QString &style, const QPalette &palette);

    const QString m_desktopStyle;
    const QPalette m_desktopPalette;
    DesktopColorScheme *m_colorScheme;
    AppTheme m_theme = AppTheme::System;
};
