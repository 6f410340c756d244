#include "PrivateFiles.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A rename is durable only once the folder holding the new entry is synced.
std::optional<QString> syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    return synced ? std::nullopt : std::optional(systemReason(error));
}

} // namespace

namespace PrivateFiles {

std::optional<QString> ensureDirectory(const QString &path)
{
    if (QFileInfo(path).isDir())
        return std::nullopt;
    const QString absolute = QDir(path).absolutePath();
    const QString parent = QFileInfo(absolute).absolutePath();
    errno = 0;
    if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
        return systemReason(errno ? errno : ENOTDIR);
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) == 0 || QFileInfo(path).isDir())
        return std::nullopt;
    return systemReason(errno);
}

std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes,
                                       std::optional<qint64> modifiedUs)
{
    const std::optional<QString> failure =
        AtomicFile::replace(path, bytes, [modifiedUs](QSaveFile &file) {
            file.setPermissions(ownerOnly);
            if (modifiedUs) {
                const timespec times[2] = {
                    {0, UTIME_OMIT},
                    {time_t(*modifiedUs / 1000000), long(*modifiedUs % 1000000) * 1000}};
                ::futimens(file.handle(), times);
            }
        });
    return failure ? failure : syncFolderOf(path);
}

std::optional<qint64> modificationTimeUs(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return qint64(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000;
}

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(file.size() + 64);
    bytes.resize(file.size());
    const qint64 count = file.read(bytes.data(), bytes.size());
    if (count < 0)
        return std::nullopt;
    bytes.resize(count);
    return bytes;
}

} // namespace PrivateFiles
