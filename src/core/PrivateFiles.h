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

// The whole file, or nothing when it is missing or cannot be read. Spare capacity at the end lets
// the notes decoder read the bytes in place.
std::optional<QByteArray> read(const QString &path);

} // namespace PrivateFiles
