#include "VelmoraActions.h"

#include "Alert.h"
#include "AtomicFile.h"
#include "ModalDialog.h"
#include "NotesStore.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

std::optional<std::optional<QString>> nextSaveLocation;
std::optional<QString> lastProposedPath;
// The folder of the file last chosen in this run.
QString lastFolder;

// The marks that reorder the text around them: in a file name they make "txt.exe" show as
// "exe.txt".
bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
           u == 0x200F;
}

// A note's display title as a file name: "/" would name a folder, control characters are
// unreadable in a name, and direction controls disguise it.
QString fileNameFor(const QString &title)
{
    QString name = displayTitle(title);
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control || isDirectionControl(c))
            c = QLatin1Char('-');
    }
    return name;
}

// The folder of the file last chosen in this run while it is there, else the user's documents
// folder, else home; never the working folder the app happened to start in.
QString startingFolder()
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The location chosen for a file proposed as `name` in `folder`, or nothing when the user cancels.
std::optional<QString> askSaveLocation(QWidget *parent, const QString &folder, const QString &name)
{
    if (nextSaveLocation) {
        lastProposedPath = QDir(folder).filePath(name);
        return *std::exchange(nextSaveLocation, std::nullopt);
    }
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QCoreApplication::translate("VelmoraActions", "Plain text (*.txt)"),
                           QCoreApplication::translate("VelmoraActions", "All files (*)")});
    // Added to a name typed without an extension; a name with another extension keeps it.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(folder);
    dialog.selectFile(name);
    // Creating folders and confirming before replacing a file are the dialog's defaults.
    if (ModalDialog::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

namespace VelmoraActions {

void selectNeighbourNote(NotesStore &store, int offset)
{
    const QList<Note> &notes = store.notes();
    const qsizetype count = notes.size();
    if (count == 0)
        return;
    const auto selected = std::find_if(notes.cbegin(), notes.cend(), [&store](const Note &note) {
        return note.id == store.selectedID();
    });
    // Without a selection, counting starts just before the first note or on it.
    qsizetype from = selected - notes.cbegin();
    if (selected == notes.cend())
        from = offset > 0 ? -1 : 0;
    store.setSelectedID(notes.at(((from + offset) % count + count) % count).id);
}

void saveSelectedNoteAs(NotesStore &store, QWidget *parent)
{
    const std::optional<QUuid> selected = store.selectedID();
    const std::optional<Note> note = selected ? store.note(*selected) : std::nullopt;
    if (!note) {
        QApplication::beep();
        return;
    }
    const std::optional<QString> path =
        askSaveLocation(parent, startingFolder(), fileNameFor(note->title));
    if (!path)
        return;
    lastFolder = QFileInfo(*path).absolutePath();
    if (const auto failure = AtomicFile::replace(*path, note->text.toUtf8())) {
        Alert::show(parent, {Alert::Style::Critical,
                             QCoreApplication::translate(
                                 "VelmoraActions", "The file \u201C%1\u201D could not be saved.")
                                 .arg(QFileInfo(*path).fileName()),
                             *failure, QCoreApplication::translate("VelmoraActions", "OK")});
    }
}

void setNextSaveLocation(std::optional<QString> path)
{
    nextSaveLocation.emplace(std::move(path));
}

std::optional<QString> takeLastProposedPath()
{
    return std::exchange(lastProposedPath, std::nullopt);
}

} // namespace VelmoraActions
