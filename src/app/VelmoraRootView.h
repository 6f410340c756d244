#pragma once

#include <QWidget>

class NotesStore;
class QLabel;

// The content of the notes window. For now it shows the selected note's title.
class VelmoraRootView : public QWidget {
    Q_OBJECT

public:
    explicit VelmoraRootView(NotesStore &store, QWidget *parent = nullptr);

private:
    void showSelectedNote();

    NotesStore &m_store;
    QLabel *m_title;
};
