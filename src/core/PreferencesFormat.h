#pragma once

#include <QSettings>

// The file format of the preferences: INI-like lines under "[General]", "key=value". Text without
// line breaks is written bare; a byte array is written raw behind its length,
// "key=@ByteArray:<length>:<bytes>", and so is text that could not stand bare ("@String:").
//
// Qt's own INI format escapes every byte outside ASCII, which doubles the size of the stored notes
// and makes reading them several times slower than decoding them. Its writer also ignores a
// failed final write and commits a truncated file; this one reports the failure, so QSettings
// keeps the previous file.
namespace PreferencesFormat {

// Registered with QSettings on first use.
QSettings::Format format();

bool read(QIODevice &device, QSettings::SettingsMap &map);
bool write(QIODevice &device, const QSettings::SettingsMap &map);

} // namespace PreferencesFormat
