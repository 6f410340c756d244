#pragma once

#include <QWidget>

class CommandTable;
class NotesStore;

// The row above the note: the scrolling tabs, then the new-note button, the scan button and the
// overflow menu button, which run `commands`.
class TabBar : public QWidget {
    Q_OBJECT

public:
    TabBar(NotesStore &store, const CommandTable &commands, QWidget *parent = nullptr);
};
