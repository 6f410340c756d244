#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A rename is durable only once the folder holding the new entry is synced.
bool syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

namespace PrivateFiles {

bool ensureDirectory(const QString &path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    const QString parent = QFileInfo(dir.absolutePath()).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    return QDir().mkdir(dir.absolutePath(), ownerOnly | QFile::ExeOwner) || dir.exists();
}

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    // Unbuffered: a buffered QSaveFile ignores a write that fails when its buffer is flushed and
    // commits a short file over the good one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    file.setPermissions(ownerOnly);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && syncFolderOf(path);
}

bool makePrivateAndDurable(const QString &path)
{
    return QFile::setPermissions(path, ownerOnly) && syncFolderOf(path);
}

} // namespace PrivateFiles
