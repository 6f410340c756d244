#pragma once

#include "LaunchAction.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QScrollArea>

class DesktopFacts;
class GlobalShortcuts;
class LinkButton;
class QLabel;
class QLayout;
class SegmentedPicker;
class Settings;
class ShortcutRecorder;
class Updater;

// The settings window's content, on the window colour: the default size of the notes window and
// the theme, each a picker that sets the setting at once and follows it when it changes
// elsewhere; with `shortcuts`, the Shortcuts card: a key recorder for each action that can run
// from any program, or, where the desktop lets no program bind keys, which commands to bind in its
// own settings; with `facts`, the This Desktop card, which follows them; then the About card with
// the application's icon, name and version, credits, a link to the project's page and, when there
// is an updater, "Check for Updates".
class SettingsView : public QScrollArea {
    Q_OBJECT

public:
    SettingsView(Settings &settings, Updater *updater, const QString &appVersion,
                 GlobalShortcuts *shortcuts, DesktopFacts *facts, QWidget *parent = nullptr);

    SegmentedPicker *sizePicker() const { return m_sizePicker; }
    SegmentedPicker *themePicker() const { return m_themePicker; }
    // The update button, or none without an updater.
    LinkButton *updateButton() const { return m_updateButton; }
    // The recorder of `action`, or none where no keys can be bound.
    ShortcutRecorder *recorder(LaunchAction action) const { return m_recorders.value(action); }
    // The words beside that recorder.
    QLabel *shortcutStatus(LaunchAction action) const { return m_shortcutStatuses.value(action); }

    // All of the content, without scrolling: the window is as tall as this when the screen allows.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class Emphasis { Primary, Secondary, Tertiary };

    QLabel *sectionHeader(const QString &title);
    QLabel *rowLabel(const QString &text);
    QLabel *text(const QString &text, qreal points, Emphasis emphasis,
                 QFont::Weight weight = QFont::Normal);
    static QLabel *appIcon();
    QLayout *aboutRow(const QString &appVersion);
    QLayout *shortcutsCard(Settings &settings, GlobalShortcuts &shortcuts);
    // The commands to bind in the desktop's own settings, where no keys can be bound here.
    QLayout *commandsToBind();
    // A recorder for each action, whose controller lives as long as `owner`.
    QLayout *keyRecorders(Settings &settings, GlobalShortcuts &shortcuts, QWidget *owner);
    QLayout *desktopCard(DesktopFacts &facts);
    // Gives the dimmed texts their shade of the current text colour.
    void applyTextColours();

    Settings &m_settings;
    SegmentedPicker *m_sizePicker;
    SegmentedPicker *m_themePicker;
    LinkButton *m_updateButton = nullptr;
    QMap<LaunchAction, ShortcutRecorder *> m_recorders;
    QMap<LaunchAction, QLabel *> m_shortcutStatuses;
    // Labels of a card's former content are gone from here once deleted.
    QList<QPair<QPointer<QLabel>, Emphasis>> m_dimmedTexts;
};
