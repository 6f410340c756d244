#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class BackgroundWriter;

// Every key the application keeps in its preferences; no other key is read or written.
enum class PreferenceKey {
    // The stored notes, which earlier versions kept among the preferences (see Preferences).
    Notes,
    // When those notes were saved, in microseconds since the epoch: tells the newer of the two
    // stored copies apart.
    NotesSavedAt,
    NoteText,
    WindowWidth,
    WindowHeight,
    DefaultWindowSize,
    AppTheme,
    // Where the update check reads the newest version from, in place of the address the build
    // was given; empty: no update checks.
    UpdateFeedURL,
    // When the update check last ran, in seconds since the epoch.
    LastUpdateCheck,
    // The global keys of the four actions a user can bind (see LaunchAction), in Qt's portable
    // key text ("Ctrl+Alt+N"); empty: no key. Missing: the action's default key.
    ShortcutToggle,
    ShortcutNewNote,
    ShortcutQuickSwitcher,
    ShortcutScan,
    // The identifier of the selected note, in the notes' own UUID text, so that a start selects
    // it again; kept apart from the notes, so that selecting writes no note.
    SelectedNote
};

// The stored name of a key, as it appears in the preferences file.
QString preferenceKeyName(PreferenceKey key);

// The user's preferences: the small values in a file in PreferencesFormat, and the stored notes in
// "notes.json" beside it, the bytes alone, its modification time the time they were saved; so
// that setting a value never rewrites the notes. Handles made for one path share what they hold,
// so a value set through one is read at once through every other, on any thread.
//
// Earlier versions kept the notes in the preferences file, as the value "notes" with "notesSavedAt"
// beside it. Until the notes file is there, those are the stored notes. Writing the notes writes
// the notes file first and then the preferences file without them. Rewriting the small values
// moves them into the notes file first when they are a byte array in the file's own form with a
// save time; other forms, and notes without a save time, stay in the preferences file as it holds
// them until the notes are written, so that whoever writes them can keep aside what is there.
//
// The small values are read once and kept in memory. The stored notes (and when they were saved)
// are read only when asked for and never kept, so the notes are not held twice. Setting a small
// value returns at once: the file is rewritten on a writer thread, and values set meanwhile are
// written together. A write that fails is tried again with the next one. Either file is replaced
// atomically and kept private (0600, in a 0700 folder). Neither is ever opened in a way that could
// wait (a FIFO in its place); a preferences file that exists but cannot be read is not replaced.
class Preferences {
public:
    explicit Preferences(const QString &filePath);

    // $XDG_CONFIG_HOME/Velmora/Velmora.conf, or ~/.config/Velmora/Velmora.conf; the notes in
    // notes.json beside it.
    static Preferences standard();

    // The text last set, or none when the key is missing or holds another kind.
    std::optional<QString> string(PreferenceKey key) const;
    // The number last set, or 0 when the key is missing or is not a number.
    double number(PreferenceKey key) const;

    void setString(PreferenceKey key, const QString &value);
    void setNumber(PreferenceKey key, double value);
    void remove(PreferenceKey key);

    struct StoredNotes {
        // The notes as far as they can be read.
        std::optional<QByteArray> bytes;
        std::optional<qint64> savedAtUs;
        // What the preferences file of an earlier version holds for the notes when it is not a
        // byte array in the file's own form (text, Qt's INI form, a damaged value), as it stands:
        // the next storeNotes replaces it.
        std::optional<QByteArray> asWritten;
        // Which file could not be read and why, in words, when the file that holds them exists
        // but could not be read; `unreadable` when it may hold notes (a file, not a FIFO or a
        // folder in its place).
        QString problem;
        bool unreadable = false;
    };
    // The notes as stored now: the notes file when there is one (nothing when it cannot be read),
    // else what the preferences file holds for them. Read from the disk on each call.
    StoredNotes storedNotes() const;
    // Writes the notes into the notes file at once, on the calling thread, its modification time
    // `savedAtUs`; then, when the preferences file still holds notes, rewrites it without them
    // (should that fail, the next write of either file removes them). Returns the system's reason
    // when the notes file could not be written; the previous one is then untouched.
    std::optional<QString> storeNotes(const QByteArray &bytes, qint64 savedAtUs);

    // Rewrites the file on `writer` from now on, for every handle of this file: whoever writes the
    // notes hands its own writer here, so that all writes of the notes and the preferences happen
    // one at a time, in order, and waiting for that writer waits for them all. Until a writer is
    // handed, the file is rewritten on a thread of its own, made when first needed.
    void setWriter(std::shared_ptr<BackgroundWriter> writer);

    const QString &filePath() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
