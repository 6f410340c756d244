#pragma once

#include <QObject>

class AppDelegate;
class QWidget;

// The application's commands with their keys. Nothing shows them as a menu bar: they exist for
// their shortcuts, which work whenever one of the application's windows has focus. Editing keys
// (undo, clipboard, select all) belong to the focused text field. Each command is a QAction of
// the window named after the command ("terminate", "newNote", "saveAs", "setDirectionAuto",
// "setDirectionLTR", "setDirectionRTL").
//   Ctrl+Q quit, Ctrl+T new note, Ctrl+Shift+S save as, Ctrl+Shift+L left to right,
//   Ctrl+Shift+R right to left.
class MainMenu : public QObject {
    Q_OBJECT

public:
    // Installs the commands on `window`, sending them to `delegate`.
    MainMenu(AppDelegate &delegate, QWidget *window);
};
