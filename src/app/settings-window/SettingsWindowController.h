#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

class DesktopFacts;
class GlobalShortcuts;
class Settings;
class SettingsView;
class Updater;
class QWidget;

// The settings window: an ordinary window with a taskbar entry, titled "Velmora Settings", of a
// fixed width and as tall as its content, unless the screen is shorter: then it fills the screen's
// height and its content scrolls. The user does not resize it. At most one exists; closing it (its
// close button, Escape or Ctrl+W) releases it, and the next show() builds a new one, centred on the
// screen that holds the pointer.
class SettingsWindowController : public QObject {
    Q_OBJECT

public:
    // The width of the window without its frame.
    static constexpr int width = 380;

    // Opens the settings window with the update button when there is an `updater`, the
    // Shortcuts card when there are `shortcuts` and the This Desktop card when there are `facts`,
    // or brings the open one to the front (what is given then is not used). The card shows what
    // is known of the desktop as the window opens and follows it as more becomes known.
    static void show(Settings &settings, Updater *updater, GlobalShortcuts *shortcuts = nullptr,
                     DesktopFacts *facts = nullptr);

    // The open settings window's controller, or none.
    static SettingsWindowController *shared();

    // Where the window's frame goes in a screen's `available` area: `width` wide plus the `frame`
    // margins, as tall as `contentHeight` as far as the area lets it, with its top-left corner at
    // `frameTopLeft` (centred in the area when there is none), moved as little as keeps it inside
    // the area.
    static QRect fittedFrame(int contentHeight, const QMargins &frame, const QRect &available,
                             std::optional<QPoint> frameTopLeft);

    ~SettingsWindowController() override;

    QWidget *window() const { return m_window; }
    SettingsView *view() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsWindowController(Settings &settings, Updater *updater, GlobalShortcuts *shortcuts,
                             DesktopFacts *facts);

    // Sizes the window to its content and the screen, centred or where it is.
    void fit(bool centred);
    // The window manager's frame around the window: a guess until the window is first mapped.
    QMargins frameMargins() const;
    void bringForward();
    void windowWillClose();

    QWidget *m_window;
    SettingsView *m_view;
    // Where the keyboard was when the window opened: it goes back there when the window closes,
    // since some window managers (openbox) leave it nowhere.
    QPointer<QWidget> m_previousWindow;
    // The frame the window was last fitted with.
    QMargins m_fittedMargins;
};
