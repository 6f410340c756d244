#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QSaveFile;

namespace AtomicFile {

// Replaces the file at `path` with `bytes`. On success the file holds the new bytes whole; on
// failure the previous file is untouched and the system's reason is returned. `prepare` runs on
// the new file just before it takes the old one's place (permissions, times). An existing file's
// permissions carry over; a new one gets the user's usual ones.
std::optional<QString> replace(const QString &path, const QByteArray &bytes,
                               const std::function<void(QSaveFile &)> &prepare = {});

} // namespace AtomicFile
