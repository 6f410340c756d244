#pragma once

#include <QByteArray>
#include <QString>

// Files that hold the user's notes: readable by the user alone, and durable once written.
namespace PrivateFiles {

// Creates the folder (mode 0700) and any missing parents; an existing folder is left as it is.
bool ensureDirectory(const QString &path);

// Replaces the file atomically with `bytes`, mode 0600. On success the new content and its name
// have reached the disk; on failure the previous file is untouched.
bool writeAtomically(const QString &path, const QByteArray &bytes);

// Gives an existing file mode 0600 and flushes its folder's entry to disk.
bool makePrivateAndDurable(const QString &path);

} // namespace PrivateFiles
