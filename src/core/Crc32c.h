#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// CRC-32C (Castagnoli), the checksum of the change journal's records: computed by the processor's
// own instruction where it has one, by a table elsewhere, with the same result.
namespace Crc32c {

quint32 of(QByteArrayView bytes);

} // namespace Crc32c
