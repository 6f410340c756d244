#pragma once

#include <QWidget>

class NotesStore;
class QLabel;

// A line above the note that says, in words, why the notes cannot be saved while saving fails,
// and that they are kept. Hidden while saving works.
class SaveFailureLine : public QWidget {
    Q_OBJECT

public:
    explicit SaveFailureLine(NotesStore &store, QWidget *parent = nullptr);

    // What the user is told when saving fails for `reason` (the system's words).
    static QString message(const QString &reason);
    // The system's words as a sentence of their own, ending in one full stop.
    static QString reasonSentence(const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showFailure(const QString &failure);

    QLabel *m_label;
};
