#pragma once

#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder that takes no new files for one test, as a read-only folder does. Its mode loses the
// write permission; for root, whom the mode does not stop, the folder is mounted read-only over
// itself. The folder must exist.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &folder)
        : m_path(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            m_chmodded = ::chmod(m_path.constData(), 0500) == 0;
            return;
        }
        m_mounted = ::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (m_mounted && ::mount(nullptr, m_path.constData(), nullptr,
                                 MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::umount2(m_path.constData(), MNT_DETACH);
            m_mounted = false;
        }
    }
    ~UnwritableFolder()
    {
        if (m_chmodded)
            ::chmod(m_path.constData(), 0700);
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    bool isUnwritable() const { return m_chmodded || m_mounted; }

private:
    QByteArray m_path;
    bool m_chmodded = false;
    bool m_mounted = false;
};
