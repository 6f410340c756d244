#pragma once

#include "BackgroundWriter.h"
#include "Note.h"
#include "Preferences.h"
#include "TextBinding.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <optional>

// The one live owner of all notes and of the selection. Every change of the list is announced
// and, after a quiet period of 400 ms, written to both stored copies (the preference "notes" and
// the backup file "notes.json") on a background writer. Main thread only.
class NotesStore : public QObject {
    Q_OBJECT

public:
    static constexpr PreferenceKey storageKey = PreferenceKey::Notes;
    static constexpr PreferenceKey legacyTextKey = PreferenceKey::NoteText;
    static constexpr int quietPeriodMs = 400;

    // Creates the support folder and loads the stored notes.
    NotesStore(Preferences preferences, QString supportDir, QObject *parent = nullptr);

    // The single instance on the user's own preferences and support folder, made on first use.
    static NotesStore &shared();
    // $XDG_DATA_HOME/Velmora, or ~/.local/share/Velmora.
    static QString standardSupportDir();

    const QList<Note> &notes() const;
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    // Views may select any note they show; the store does not check the value.
    void setSelectedID(std::optional<QUuid> id);

    const QString &backupPath() const { return m_backupPath; }

    Note addNote();
    void deleteNote(const QUuid &id);
    void setDirection(NoteDirection direction, const QUuid &id);
    std::optional<Note> note(const QUuid &id) const;
    TextBinding titleBinding(const QUuid &id);
    TextBinding textBinding(const QUuid &id);

    // Writes a change still waiting for its quiet period at once, then waits until every
    // scheduled write has finished. Runs by itself when the application quits.
    void flushPendingSave();

signals:
    void noteAdded(const QUuid &id);
    void noteDeleted(const QUuid &id, qsizetype formerPosition);
    void noteEdited(const QUuid &id, NoteField field);
    // After every change of the list, whatever its kind.
    void notesChanged();
    void selectedIDChanged();

private:
    friend class TextBinding;

    const Note *find(const QUuid &id) const;
    void setText(const QUuid &id, NoteField field, const QString &value);
    bool replaceText(const QUuid &id, NoteField field, qsizetype position, qsizetype removed,
                     QStringView inserted);
    qsizetype textLength(const QUuid &id, NoteField field) const;
    bool extendTyping(const QUuid &id, qsizetype position, qsizetype removed, QStringView inserted);
    void settleTyping() const;
    void noteListChanged();
    void rebuildIndex();

    void ensureAppSupportDir();
    void load();
    void save(const QList<Note> &notes, bool removeLegacyTextOnceStored = false);
    void saveToFile(const QList<Note> &notes, const QByteArray &unlessFileHolds);
    void keepDamagedCopy(const QString &source, const QByteArray &bytes) const;

    // Characters typed one after another into a note's text, not yet written into it: inserting
    // each keystroke into a long text would move all that follows it every time. Anything that
    // reads the notes writes the run in first, so no reader ever sees the difference.
    struct TypingRun {
        QUuid id;
        qsizetype position = 0;
        QString inserted;
    };

    Preferences m_preferences;
    QString m_supportDir;
    QString m_backupPath;
    // Mutable for the typing run, which readers write in first.
    mutable QList<Note> m_notes;
    mutable std::optional<TypingRun> m_typing;
    std::optional<QUuid> m_selectedID;
    QHash<QUuid, qsizetype> m_indexByID;
    bool m_isLoading = false;
    QTimer m_quietPeriod;
    BackgroundWriter m_writer;
};
