#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files that hold the user's notes: readable by the user alone, and durable once written.
namespace PrivateFiles {

// Creates the folder (mode 0700) and any missing parents; an existing folder is left as it is.
// Returns why it failed, or nothing.
std::optional<QString> ensureDirectory(const QString &path);

// Replaces the file atomically with `bytes`, mode 0600, its modification time `modifiedUs`
// (microseconds since the epoch) when given. On success the new content and its name have reached
// the disk; on failure the previous file is untouched and the system's reason is returned.
std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes,
                                       std::optional<qint64> modifiedUs = std::nullopt);

// The file's modification time in microseconds since the epoch, or nothing when it is missing.
std::optional<qint64> modificationTimeUs(const QString &path);

// As writeAtomically, but whatever stands at `path` is itself replaced and never followed: a
// symbolic link there gives way to the new file, and the file it names stays as it is.
std::optional<QString> replaceEntry(const QString &path, const QByteArray &bytes);

// What reading a stored file found.
struct Contents {
    // The whole file, when it could be read. Spare capacity at the end lets the notes decoder read
    // the bytes in place.
    std::optional<QByteArray> bytes;
    // Which file exists but could not be read, and why, in words; empty when it was read or is
    // missing.
    QString problem;
    // The file could not be read but may hold data: a regular file, or one that could not be
    // looked at. A FIFO, a device, a folder or a refused link holds none.
    bool unreadable = false;
};

enum class Links { Follow, Refuse };

// Reads the file without ever waiting: a FIFO, a device or a folder at `path` is not opened for
// reading but reported, as is a symbolic link when links are refused.
Contents read(const QString &path, Links links = Links::Follow);

} // namespace PrivateFiles
