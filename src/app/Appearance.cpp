/*
 * Keeps the desktop's own style and palette as they stood when the object was made, so that the
 * System theme can return to them after Fusion has replaced them. apply records the theme and
 * picks a style and a palette for it. applyPalette then swaps the style only if it differs and
 * sets the palette for the whole application. A desktop colour-scheme change applies the theme
 * again, but only while System is the current theme.
 */
#include "Appearance.h"

#include "DesktopColorScheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

// Must be made before the first apply: after it, QApplication's style and palette are Velmora's
// own, not the desktop's.
Appearance::Appearance(QObject *parent)
    : QObject(parent)
    , m_desktopStyle(QApplication::style()->name())
    , m_desktopPalette(QApplication::palette())
    , m_colorScheme(new DesktopColorScheme(this))
{
    // Light and Dark ignore the desktop, so a scheme change reapplies nothing for them.
    connect(m_colorScheme, &DesktopColorScheme::changed, this, [this] {
        if (m_theme == AppTheme::System)
            apply(AppTheme::System);
    });
}

void Appearance::apply(AppTheme theme)
{
    m_theme = theme;
    const QString fusion = QStringLiteral("Fusion");
    switch (theme) {
    case AppTheme::Light:
        // The Fusion style is created only to read its standard palette, and the unique_ptr
        // deletes it once the palette is copied.
        applyPalette(fusion,
                     std::unique_ptr<QStyle>(QStyleFactory::create(fusion))->standardPalette());
        break;
    case AppTheme::Dark:
        applyPalette(fusion, darkPalette());
        break;
    case AppTheme::System: {
        // QColor lightness runs from 0 to 255, so a window colour of lightness 240 counts as
        // light. An already dark desktop palette is kept as it is.
        const bool desktopIsLight = m_desktopPalette.color(QPalette::Window).lightness() > 128;
        if (m_colorScheme->prefersDark() && desktopIsLight)
            applyPalette(fusion, darkPalette());
        else
            applyPalette(m_desktopStyle, m_desktopPalette);
        break;
    }
    }
}

QPalette Appearance::darkPalette()
{
    const QColor window(0x2B, 0x2B, 0x2E);
    const QColor base(0x1E, 0x1E, 0x21);
    const QColor text(0xEC, 0xEC, 0xEE);
    const QColor disabledText(0x80, 0x80, 0x86);
    const QColor highlight(0x3D, 0x7E, 0xD9);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x39));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x45, 0x45, 0x4A));
    palette.setColor(QPalette::Midlight, QColor(0x3A, 0x3A, 0x3F));
    palette.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x28));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1A));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, highlight.lighter(130));
    // Disabled text in all three text roles shares one dimmed colour.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

void Appearance::applyPalette(const QString &style, const QPalette &palette)
{
    // Style names are compared without case, and setStyle is skipped when the style is already in
    // place.
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(style);
    QApplication::setPalette(palette);
}
