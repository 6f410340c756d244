#pragma once

#include <QString>
#include <QUuid>

#include <optional>

// Characters typed one after another into one note's text and not yet written into it: inserting
// each keystroke into a long text would move all that follows it every time. Its owner folds the
// run into the note before the notes are read or changed in any other way; a reader of that one
// note's text can also see it through applied() without folding.
class TypingRun {
public:
    // The most characters one keystroke brings (an input method may commit a few at once).
    static constexpr qsizetype longestKeystroke = 64;

    // Takes the edit into a pending run of the same note: typing at the run's end lengthens it,
    // Backspace within it shortens it. False, and nothing changed, for any other edit.
    bool extend(const QUuid &id, qsizetype position, qsizetype removed, QStringView inserted);

    // Starts a run with a keystroke at `position` of the note's text. False, and nothing started,
    // when the edit removes text or brings more than a keystroke. Only while no run is pending.
    bool start(const QUuid &id, qsizetype position, qsizetype removed, QStringView inserted);

    // The note the pending run belongs to, or none.
    std::optional<QUuid> noteID() const;
    // The characters the run adds to the text of note `id`.
    qsizetype length(const QUuid &id) const;
    // `text` of note `id` as it reads with the run in it.
    QString applied(const QUuid &id, QString text) const;

    // Writes the run into its note's text and ends it.
    void foldInto(QString &text);
    // Ends the run without writing it (its note is gone).
    void discard();

private:
    struct Run {
        QUuid id;
        qsizetype position = 0;
        QString inserted;
    };
    std::optional<Run> m_run;
};
