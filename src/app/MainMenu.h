#pragma once

#include <QObject>

#include <array>

class AppDelegate;
class QAction;
class QWidget;

// The application's commands, each made once here as an action with its title, keys, enabled
// state and what it runs. Every way of running a command uses these same actions: their keys work
// whenever one of the application's windows has focus (nothing shows them as a menu bar), and the
// tray menu, the overflow menu and the editor's writing-direction submenu list them. Editing keys
// (undo, clipboard, select all) belong to the focused text field.
//   Ctrl+Q quit, Ctrl+T new note, Ctrl+K quick switcher, Ctrl+Shift+S save as, Ctrl+Shift+L left to
//   right, Ctrl+Shift+R right to left, Ctrl+, settings, Ctrl+Tab or Ctrl+Page Down the next note,
//   Ctrl+Shift+Tab or Ctrl+Page Up the previous note.
class MainMenu : public QObject {
    Q_OBJECT

public:
    enum class Command {
        Terminate,
        NewNote,
        OpenQuickSwitcher,
        SaveAs,
        OpenSettings,
        SetDirectionAuto,
        SetDirectionLTR,
        SetDirectionRTL,
        StartOCRCapture,
        SelectNextNote,
        SelectPreviousNote,
    };

    // Makes the commands, sending them to `delegate`; `window` owns them, and their keys work
    // while any window of the application has focus.
    MainMenu(AppDelegate &delegate, QWidget *window);

    QAction *action(Command command) const;

    // The commands of the window that holds `widget`, or none when that window has none.
    static MainMenu *of(const QWidget *widget);

private:
    std::array<QAction *, 11> m_actions{};
};
