/*
 * Keeps the notes' files readable by their owner alone and durable once written. writeAtomically
 * hands the content to AtomicFile::replace with a hook that narrows permissions and sets the
 * modification time. replaceEntry writes a temporary file beside the target and renames it over
 * whatever entry stands there. Both finish by syncing the parent folder, so the new name reaches
 * the disk too. read looks at the entry before opening it, never blocks, and reads until end of
 * file rather than trusting the size it saw. Failures come back as the system's wording of errno.
 */
#include "PrivateFiles.h"

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    // O_DIRECTORY makes the open fail unless the path is a folder, so only a folder is ever
    // synced.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close(), which may overwrite it.
    const int error = errno;
    ::close(fd);
    return synced ? std::nullopt : std::optional(systemReason(error));
}

} // namespace

namespace PrivateFiles {

std::optional<QString> ensureDirectory(const QString &path)
{
    // An existing folder returns at once, so its mode is never changed.
    if (QFileInfo(path).isDir())
        return std::nullopt;
    const QString absolute = QDir(path).absolutePath();
    const QString parent = QFileInfo(absolute).absolutePath();
    // errno is cleared first, so a mkpath failure that sets no errno reports ENOTDIR instead of a
    // stale reason.
    errno = 0;
    if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
        return systemReason(errno ? errno : ENOTDIR);
    // Only the last component gets mode 0700; parents made by mkpath get the default mode. A
    // folder made by someone else after the first check still counts as success.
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
                // UTIME_OMIT leaves the access time alone. The microseconds split into seconds and
                // nanoseconds, e.g. 1500000 gives {1, 500000000}.
                const timespec times[2] = {
                    {0, UTIME_OMIT},
                    {time_t(*modifiedUs / 1000000), long(*modifiedUs % 1000000) * 1000}};
                ::futimens(file.handle(), times);
            }
        });
    // The folder is synced only after the replacement succeeded.
    return failure ? failure : syncFolderOf(path);
}

std::optional<qint64> modificationTimeUs(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Nanoseconds are truncated to whole microseconds: 123456789 ns gives 123456 µs.
    return qint64(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000;
}

Contents read(const QString &path, Links links)
{
    // `unreadable`: the file may hold data that could not be read.
    const auto cannotRead = [&path](const QString &reason, bool unreadable) {
        return Contents{
            std::nullopt,
            QCoreApplication::translate("PrivateFiles", "%1 cannot be read: %2").arg(path, reason),
            unreadable};
    };
    const QByteArray name = QFile::encodeName(path);
    // A device is not even opened: opening some of them does something. Non-blocking, since a
    // FIFO put there between the look and the opening would wait for a writer that never comes.
    struct stat look;
    // Under Refuse, lstat sees a link as a link, so a link to a device reaches the O_NOFOLLOW open
    // and is reported as a link.
    const int looked =
        links == Links::Refuse ? ::lstat(name.constData(), &look) : ::stat(name.constData(), &look);
    if (looked == 0 && (S_ISCHR(look.st_mode) || S_ISBLK(look.st_mode)))
        return cannotRead(QCoreApplication::translate("PrivateFiles", "it is not a regular file"),
                          false);
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(name.constData(), flags);
    if (fd < 0) {
        // A missing file gives empty Contents: no bytes, no problem, not unreadable.
        if (errno == ENOENT)
            return {};
        if (errno == ELOOP && links == Links::Refuse)
            return cannotRead(QCoreApplication::translate("PrivateFiles", "it is a symbolic link"),
                              false);
        return cannotRead(systemReason(errno), true);
    }
    // From here every return closes the descriptor.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return cannotRead(systemReason(errno), true);
    if (S_ISDIR(info.st_mode))
        return cannotRead(QCoreApplication::translate("PrivateFiles", "it is a folder"), false);
    if (!S_ISREG(info.st_mode))
        return cannotRead(QCoreApplication::translate("PrivateFiles", "it is not a regular file"),
                          false);
    QByteArray bytes;
    // The extra 64 bytes of capacity are the spare room the notes decoder reads in place.
    bytes.reserve(qsizetype(info.st_size) + 64);
    bytes.resize(qsizetype(info.st_size));
    qsizetype count = 0;
    for (;;) {
        // A full buffer grows by at least 4096 bytes or half its size. An empty file found with
        // size 0 first grows to 4096, so growth during the read is still taken.
        if (count == bytes.size())
            bytes.resize(count + std::max<qsizetype>(4096, count / 2));
        const ssize_t got = ::read(fd, bytes.data() + count, size_t(bytes.size() - count));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return cannotRead(systemReason(errno), true);
        if (got == 0)
            break;
        count += got;
    }
    // Trims the growth space off, leaving exactly the bytes read.
    bytes.resize(count);
    return {std::move(bytes), QString(), false};
}

std::optional<QString> replaceEntry(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // The temporary file sits in the target's folder, so the rename stays within one filesystem.
    // mkostemp replaces the XXXXXX in place.
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QLatin1Char('/') +
                                             target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    int error = 0;
    for (qsizetype written = 0; written < bytes.size() && error == 0;) {
        const ssize_t count =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is taken as ENOSPC, so the loop cannot spin forever.
        if (count <= 0)
            error = count < 0 ? errno : ENOSPC;
        else
            written += count;
    }
    if (error == 0 && ::fchmod(fd, 0600) != 0)
        error = errno;
    // The content reaches the disk before the rename makes the name point at it.
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    // A close error is recorded only when no earlier error was.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // rename() replaces the entry itself, a link included.
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    // On any failure the temporary file is removed and the target is left as it was.
    if (error != 0) {
        ::unlink(temporary.constData());
        return systemReason(error);
    }
    return syncFolderOf(path);
}

} // namespace PrivateFiles
