#pragma once

#include <QObject>

#include <array>

class QAction;
class QWidget;

// The application's commands, each made once here as an action with its title and keys. Every
// way of running a command uses these same actions: their keys work whenever one of the
// application's windows has focus (nothing shows them as a menu bar), and the tray menu, the tab
// bar's buttons, the overflow menu and the editor's writing-direction submenu hold them. What a
// command runs is wired by whoever owns the table. Editing keys (undo, clipboard, select all)
// belong to the focused text field.
//   Ctrl+Q quit, Ctrl+T new note, Ctrl+K quick switcher, Ctrl+Shift+S save as, Ctrl+Shift+L left to
//   right, Ctrl+Shift+R right to left, Ctrl+, settings, Ctrl+Tab or Ctrl+Page Down the next note,
//   Ctrl+Shift+Tab or Ctrl+Page Up the previous note.
class CommandTable : public QObject {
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
        ToggleNotes,
        Count
    };

    explicit CommandTable(QObject *parent = nullptr);

    QAction *action(Command command) const;

    // The commands' keys work while `window`, or any other window of the application, has focus.
    void addKeysTo(QWidget *window) const;

private:
    std::array<QAction *, size_t(Command::Count)> m_actions{};
};
