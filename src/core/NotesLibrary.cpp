#include "NotesLibrary.h"

NotesLibrary::NotesLibrary(Preferences preferences, QString supportDir,
                           NotesAutosave::Delays delays)
    : m_storage(preferences, std::move(supportDir))
    // The autosave follows the changes made after loading, so nothing loading did is saved again.
    , m_store(m_storage.load())
    , m_autosave(m_store, m_storage, delays)
    , m_preferences(std::move(preferences))
{
    restoreSelection();
    QObject::connect(&m_store, &NotesStore::selectedIDChanged, &m_store,
                     [this] { rememberSelection(); });
}

NotesLibrary &NotesLibrary::shared()
{
    static NotesLibrary *const library =
        new NotesLibrary(Preferences::standard(), NotesStorage::standardSupportDir());
    return *library;
}

void NotesLibrary::restoreSelection()
{
    const std::optional<QString> remembered = m_preferences.string(PreferenceKey::SelectedNote);
    if (!remembered)
        return;
    // A note deleted since, or a value that names none, leaves the first note selected.
    const QUuid id(*remembered);
    if (!id.isNull() && m_store.note(id))
        m_store.setSelectedID(id);
}

// Each write rewrites the preferences file: a value it holds already is not written again.
void NotesLibrary::rememberSelection()
{
    const std::optional<QUuid> selected = m_store.selectedID();
    const std::optional<QString> remembered = m_preferences.string(PreferenceKey::SelectedNote);
    if (!selected) {
        if (remembered)
            m_preferences.remove(PreferenceKey::SelectedNote);
        return;
    }
    // The form the stored notes give their identifiers.
    const QString text = selected->toString(QUuid::WithoutBraces).toUpper();
    if (remembered != text)
        m_preferences.setString(PreferenceKey::SelectedNote, text);
}
