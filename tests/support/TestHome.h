#pragma once

#include "NotesLibrary.h"
#include "Preferences.h"
#include "PreferencesFormat.h"
#include "SavedNotes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

// The file standing at `path` now, or 0: an atomic replace gives the path a new inode.
inline quint64 inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// A temporary home for one test: HOME and the XDG folders point into it, so nothing touches the
// real user's notes. The notes' files live where the application would put them.
class TestHome {
public:
    TestHome()
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toLocal8Bit());
        const QString runtime = m_dir.path() + "/runtime";
        QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }

    QString path() const { return m_dir.path(); }
    QString preferencesPath() const { return m_dir.path() + "/config/Velmora/Velmora.conf"; }
    // The preference copy of the notes, beside the preferences.
    QString primaryPath() const { return m_dir.path() + "/config/Velmora/notes.json"; }
    QString supportDir() const { return m_dir.path() + "/data/Velmora"; }
    QString backupPath() const { return supportDir() + "/notes.json"; }
    QString journalPath() const { return supportDir() + "/notes.journal"; }
    Preferences preferences() const { return Preferences(preferencesPath()); }

    // The notes stored here, opened as the application opens them; `delays` for tests that cannot
    // wait on the real ones.
    std::unique_ptr<NotesLibrary>
    openNotes(NotesAutosave::Delays delays = NotesAutosave::standardDelays) const
    {
        return std::make_unique<NotesLibrary>(preferences(), supportDir(), delays);
    }

    // The notes a start would load now, read without changing anything here.
    QList<Note> savedNotes() const { return savedNotesIn(m_dir.path()); }

    // The preference copy of the notes as it is stored now.
    std::optional<QByteArray> readPrimary() const { return preferences().storedNotes().bytes; }

    // Puts `bytes` into the notes file beside the preferences, as the preference copy; its
    // modification time `savedAtUs` when given, else now.
    void writePrimaryFile(const QByteArray &bytes,
                          std::optional<qint64> savedAtUs = std::nullopt) const
    {
        QDir().mkpath(QFileInfo(primaryPath()).path());
        QFile file(primaryPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(bytes);
        file.close();
        if (savedAtUs) {
            const timespec times[2] = {
                {0, UTIME_OMIT}, {time_t(*savedAtUs / 1000000), long(*savedAtUs % 1000000) * 1000}};
            ::utimensat(AT_FDCWD, QFile::encodeName(primaryPath()).constData(), times, 0);
        }
    }

    // Puts `bytes` into the preferences file as the stored notes, the way earlier versions wrote
    // them, before the notes had a file of their own (without a save time unless `savedAtUs` is
    // given, as the first ones did); the other values stay.
    void writePrimary(const QByteArray &bytes, std::optional<qint64> savedAtUs = std::nullopt) const
    {
        editPreferences([&](PreferencesFormat::Values &values) {
            values.insert("notes", bytes);
            values.remove("notesSavedAt");
            if (savedAtUs)
                values.insert("notesSavedAt", QString::number(*savedAtUs));
        });
    }

    QByteArray readBackup() const
    {
        QFile file(backupPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeBackup(const QByteArray &bytes) const
    {
        QDir().mkpath(supportDir());
        QFile file(backupPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // The value the preferences file holds now under `name`, read from the disk, bypassing what
    // this process keeps in memory; invalid when it holds none.
    QVariant storedPreference(const QString &name) const
    {
        QFile file(preferencesPath());
        return file.open(QIODevice::ReadOnly) ? PreferencesFormat::parse(file.readAll()).value(name)
                                              : QVariant();
    }

    // Puts `value` into the preferences file under `name`, as an earlier run left it; the other
    // values stay.
    void writePreference(const QString &name, const QVariant &value) const
    {
        editPreferences([&](PreferencesFormat::Values &values) { values.insert(name, value); });
    }

private:
    // Rewrites the preferences file with `edit` made to the values it holds.
    void editPreferences(const std::function<void(PreferencesFormat::Values &)> &edit) const
    {
        QDir().mkpath(QFileInfo(preferencesPath()).path());
        QFile file(preferencesPath());
        PreferencesFormat::Values values;
        if (file.open(QIODevice::ReadOnly))
            values = PreferencesFormat::parse(file.readAll());
        file.close();
        edit(values);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(PreferencesFormat::serialize(values));
    }

    QTemporaryDir m_dir;
};
