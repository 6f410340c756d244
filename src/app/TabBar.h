#pragma once

#include <QWidget>

class NotesStore;
class TabStrip;

// The row above the note: the scrolling tabs, then the new-note button, the scan button and the
// overflow menu button.
class TabBar : public QWidget {
    Q_OBJECT

public:
    explicit TabBar(NotesStore &store, QWidget *parent = nullptr);

    TabStrip *strip() const { return m_strip; }

private:
    TabStrip *m_strip;
};
