#include "AtomicFile.h"

#include <QSaveFile>

namespace AtomicFile {

std::optional<QString> replace(const QString &path, const QByteArray &bytes,
                               const std::function<void(QSaveFile &)> &prepare)
{
    // Unbuffered: a buffered QSaveFile ignores a write that fails when its buffer is flushed and
    // commits a short file over the good one. A short write is no error to the device either:
    // writing the rest again makes the system say why the disk took no more.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += count;
    }
    if (prepare)
        prepare(file);
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace AtomicFile
