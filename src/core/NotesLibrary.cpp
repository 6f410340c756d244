#include "NotesLibrary.h"

NotesLibrary::NotesLibrary(Preferences preferences, QString supportDir,
                           NotesAutosave::Delays delays)
    : m_storage(std::move(preferences), std::move(supportDir))
    // The autosave follows the changes made after loading, so nothing loading did is saved again.
    , m_store(m_storage.load())
    , m_autosave(m_store, m_storage, delays)
{}

NotesLibrary &NotesLibrary::shared()
{
    static NotesLibrary *const library =
        new NotesLibrary(Preferences::standard(), NotesStorage::standardSupportDir());
    return *library;
}
