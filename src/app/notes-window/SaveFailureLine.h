#pragma once

#include "Alert.h"
#include "NotesStorage.h"

#include <QWidget>

class NotesAutosave;
class QLabel;

// A line above the note that says, in words, why the notes cannot be saved while saving fails,
// and that they are kept. Hidden while saving works. Also the other texts of a failing save.
class SaveFailureLine : public QWidget {
    Q_OBJECT

public:
    explicit SaveFailureLine(NotesAutosave &autosave, QWidget *parent = nullptr);

    // What the user is told when saving fails for `reason` (the system's words).
    static QString message(const QString &reason);
    // The system's words as a sentence of their own, ending in one full stop.
    static QString reasonSentence(const QString &reason);
    // The question asked before quitting while saving fails: which copies could not be written
    // (`failedCopies`), for `reason`, and what quitting now costs.
    static Alert::Content quitQuestion(const QString &reason,
                                       NotesStorage::StoredCopies failedCopies);
    // What the standard error is told when the app ends while saving fails, without asking.
    static QString endingNotice(const QString &reason, NotesStorage::StoredCopies failedCopies);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showFailure(const QString &failure);

    QLabel *m_label;
};
