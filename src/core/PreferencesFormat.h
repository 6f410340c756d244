#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The file format of the preferences: INI-like lines under "[General]", "key=value". Text without
// line breaks is written bare; a byte array is written raw behind its length,
// "key=@ByteArray:<length>:<bytes>", and so is text that could not stand bare ("@String:").
//
// Qt's own INI format escapes every byte outside ASCII, which doubles the size of the stored notes
// and makes reading them several times slower than decoding them.
namespace PreferencesFormat {

using Values = QMap<QString, QVariant>;

// Every value in the file: byte arrays as QByteArray, everything else as QString. Lines that are
// not "key=value" are skipped; a damaged value is read as far as it goes.
Values parse(const QByteArray &data);
QByteArray serialize(const Values &values);

} // namespace PreferencesFormat
