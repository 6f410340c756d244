/*
 * Shows a tinted, rounded warning line with the autosave's failure reason, and shows it only while
 * that reason is non-empty. It also builds the other texts of a failing save from the same reason.
 * The constructor ties the line to the autosave's change signal. The static helpers need no
 * instance and share withoutFullStop and copiesOnly, so the label, the quit alert and the
 * standard-error notice all word the reason the same way and judge the same failed copies.
 */
#include "SaveFailureLine.h"

#include "NotesAutosave.h"
#include "SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal cornerRadius = 6;
// A warm red that reads as a warning on light and dark windows alike.
const QColor warningTint(0xE0, 0x4A, 0x3A);
} // namespace

// Reads the current failure once at the end as well as on each change, so a save that had already
// failed before the line was made shows at once.
SaveFailureLine::SaveFailureLine(NotesAutosave &autosave, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("saveFailureLine"));
    m_label->setObjectName(QStringLiteral("saveFailureText"));
    m_label->setWordWrap(true);
    m_label->setFont(systemFont(12));
    // The reason comes from the system; as plain text, any angle brackets in it show as written
    // rather than being read as markup.
    m_label->setTextFormat(Qt::PlainText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(m_label);
    connect(&autosave, &NotesAutosave::saveFailureChanged, this,
            [this, &autosave] { showFailure(autosave.saveFailure()); });
    showFailure(autosave.saveFailure());
}

namespace {
// Trims the reason and drops every trailing full stop, so callers can add their own: "Disk full. "
// and "Disk full..." both give "Disk full".
QString withoutFullStop(const QString &reason)
{
    QString said = reason.trimmed();
    while (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
}
} // namespace

QString SaveFailureLine::message(const QString &reason)
{
    return tr("Velmora cannot save your notes: %1. They are kept and will be saved as "
              "soon as possible.")
        .arg(withoutFullStop(reason));
}

QString SaveFailureLine::reasonSentence(const QString &reason)
{
    // Gives exactly one full stop at the end, so "Disk full..." becomes "Disk full.".
    return withoutFullStop(reason) + QLatin1Char('.');
}

namespace {
// The copies a failing save could not write: with one of them written, the notes are safe in it.
// The journal alone failing leaves them in both.
NotesStorage::StoredCopies copiesOnly(NotesStorage::StoredCopies failed)
{
    // Clears only the journal flag: Journal with Backup leaves Backup, and Journal alone leaves no
    // flag at all.
    return failed & ~NotesStorage::StoredCopies(NotesStorage::StoredCopy::Journal);
}
} // namespace

// With one copy written, the notes are safe in it: only the failed copy is behind.
Alert::Content SaveFailureLine::quitQuestion(const QString &reason,
                                             NotesStorage::StoredCopies failedCopies)
{
    const QString quit = tr("Quit Anyway");
    const QString cancel = tr("Cancel");
    const QString said = reasonSentence(reason);
    failedCopies = copiesOnly(failedCopies);
    // Nothing but the journal failed, or no flag was set, so both copies still hold the notes.
    if (!failedCopies) {
        return {Alert::Style::Warning, tr("Velmora cannot write its change journal."),
                tr("%1 Your notes are saved in both copies, so quitting now loses "
                   "nothing; until the journal, notes.journal, can be written again, "
                   "every save writes all of your notes.")
                    .arg(said),
                quit, cancel};
    }
    if (failedCopies == NotesStorage::StoredCopy::Backup) {
        return {Alert::Style::Warning, tr("Velmora cannot save the backup copy of your notes."),
                tr("%1 Your notes are saved in the copy beside Velmora's settings, "
                   "so quitting now loses nothing; only the backup, notes.json in "
                   "Velmora's data folder, lacks the latest changes.")
                    .arg(said),
                quit, cancel};
    }
    if (failedCopies == NotesStorage::StoredCopy::Preferences) {
        return {Alert::Style::Warning, tr("Velmora cannot save your notes beside its settings."),
                tr("%1 Your notes are saved in the backup, notes.json in Velmora's "
                   "data folder, so quitting now loses nothing; only the copy beside "
                   "its settings lacks the latest changes.")
                    .arg(said),
                quit, cancel};
    }
    // Any other set, such as Backup and Preferences together, means that no copy holds the latest
    // changes.
    return {Alert::Style::Warning, tr("Velmora cannot save your notes."),
            tr("%1 If you quit now, the changes since the last save are lost.").arg(said), quit,
            cancel};
}

// Follows the same four cases as quitQuestion, but in fixed, untranslated English meant for
// standard error.
QString SaveFailureLine::endingNotice(const QString &reason,
                                      NotesStorage::StoredCopies failedCopies)
{
    const QString said = reasonSentence(reason);
    failedCopies = copiesOnly(failedCopies);
    if (!failedCopies) {
        return QStringLiteral("velmora: the change journal, notes.journal, could not be written: "
                              "%1 The notes are saved in both copies.")
            .arg(said);
    }
    if (failedCopies == NotesStorage::StoredCopy::Backup) {
        return QStringLiteral("velmora: the backup of the notes, notes.json in Velmora's data "
                              "folder, could not be saved: %1 The notes are saved in the copy "
                              "beside its settings.")
            .arg(said);
    }
    if (failedCopies == NotesStorage::StoredCopy::Preferences) {
        return QStringLiteral("velmora: the notes could not be saved beside Velmora's settings: "
                              "%1 They are saved in the backup, notes.json in its data folder.")
            .arg(said);
    }
    return QStringLiteral("velmora: the notes could not be saved, the changes since the last save "
                          "are lost: %1")
        .arg(said);
}

void SaveFailureLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    // Insets the path by half a pixel so the one-pixel edge falls on pixel centres inside the
    // widget and is not cut off at its border.
    plate.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    // Uses the same tint at two strengths: a faint fill and a stronger edge.
    QColor fill = warningTint;
    fill.setAlphaF(0.16);
    painter.fillPath(plate, fill);
    QColor edge = warningTint;
    edge.setAlphaF(0.55);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(plate);
}

void SaveFailureLine::showFailure(const QString &failure)
{
    // The label keeps its last text while hidden; an empty failure only hides the line.
    if (!failure.isEmpty())
        m_label->setText(message(failure));
    setVisible(!failure.isEmpty());
}
