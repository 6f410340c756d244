#pragma once

#include "NotesAutosave.h"
#include "NotesStorage.h"
#include "NotesStore.h"

// The notes of one user as the application opens them: their two stored copies (NotesStorage),
// the list loaded from them (NotesStore) and the autosave that writes the list's changes back
// (NotesAutosave). Going away saves nothing (flushPendingSave does, and quitting runs it); it
// waits for the writes already scheduled. Main thread only.
class NotesLibrary {
public:
    // Creates the support folder and loads the notes.
    NotesLibrary(Preferences preferences, QString supportDir,
                 NotesAutosave::Delays delays = NotesAutosave::standardDelays);

    // The user's own notes, in their preferences and support folder, opened on first use and never
    // closed.
    static NotesLibrary &shared();

    NotesStorage &storage() { return m_storage; }
    NotesStore &store() { return m_store; }
    NotesAutosave &autosave() { return m_autosave; }

private:
    // The storage goes last, once nothing can schedule a write any more.
    NotesStorage m_storage;
    NotesStore m_store;
    NotesAutosave m_autosave;
};
