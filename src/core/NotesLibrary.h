#pragma once

#include "NotesAutosave.h"
#include "NotesStorage.h"
#include "NotesStore.h"

// The notes of one user as the application opens them: their two stored copies (NotesStorage),
// the list loaded from them (NotesStore) and the autosave that writes the list's changes back
// (NotesAutosave). Going away saves nothing (flushPendingSave does, and quitting runs it); it
// waits for the writes already scheduled. Main thread only.
//
// The selection is remembered apart from the notes, in the preference SelectedNote, written as
// soon as it changes (and removed when nothing is selected): selecting saves no note. Opening
// selects the remembered note when the loaded list holds it, else the first note, as the store
// does.
class NotesLibrary {
public:
    // Creates the support folder, loads the notes and selects the remembered one.
    NotesLibrary(Preferences preferences, QString supportDir,
                 NotesAutosave::Delays delays = NotesAutosave::standardDelays);

    // The user's own notes, in their preferences and support folder, opened on first use and never
    // closed.
    static NotesLibrary &shared();

    NotesStorage &storage() { return m_storage; }
    NotesStore &store() { return m_store; }
    NotesAutosave &autosave() { return m_autosave; }

private:
    void restoreSelection();
    void rememberSelection();

    // The storage goes last, once nothing can schedule a write any more.
    NotesStorage m_storage;
    NotesStore m_store;
    NotesAutosave m_autosave;
    Preferences m_preferences;
};
