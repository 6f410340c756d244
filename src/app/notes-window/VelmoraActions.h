#pragma once

#include <QString>

#include <optional>

class NotesStore;
class QWidget;

// Commands on notes that take more than one call of the store.
namespace VelmoraActions {

// Selects the note `offset` places after the selected one in the tab order, wrapping around the
// ends. With no note selected, or one the store does not hold, a step forward selects the first
// note and a step back the last. Does nothing without notes.
void selectNeighbourNote(NotesStore &store, int offset);

// Writes the selected note's body, as UTF-8 and byte for byte, to a plain-text file the user
// chooses in a save dialog, replacing that file atomically. The dialog proposes the note's display
// title with "/", control characters and direction controls made "-", in the folder of the file
// last chosen in this run, else in the user's documents folder, else in the home folder. Beeps and
// shows no dialog when no note is selected or the store does not hold the selected one; an alert
// over `parent` tells a failed write.
void saveSelectedNoteAs(NotesStore &store, QWidget *parent);

// The next save dialog is not shown: it answers `path` at once, or cancels for std::nullopt.
void setNextSaveLocation(std::optional<QString> path);
// The folder and file name proposed by the last dialog answered through setNextSaveLocation;
// cleared by reading it.
std::optional<QString> takeLastProposedPath();

} // namespace VelmoraActions
