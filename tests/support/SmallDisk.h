#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

// A small disk of its own (a tmpfs) mounted on a folder for one test, which can be filled up as a
// full disk would be. Mounting needs root, or a user who entered a namespace of their own
// (enterOwnMountNamespace); tests skip where it is refused.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder, int kilobytes = 256)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Takes every byte left on the disk.
    void fill()
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::Append))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        // A last partial block fills the disk to the byte.
        for (qint64 size = 2048; size > 0; size /= 2) {
            while (filler.write(block.constData(), size) > 0) {
            }
        }
    }

    void free() { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return m_folder + "/.filler"; }

    QString m_folder;
    bool m_mounted = false;
};
