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
// not "key=value" are skipped. Qt's own INI form of a byte array, "@ByteArray(...)" with Qt's
// escapes, is read too: the first versions wrote it.
//
// A value behind a length that is not a number, or that does not end its line, is damaged: it
// reads as all the bytes the file holds for it, up to the next line that begins with a key, so
// that writing the file again loses none of them. A length that runs past the end of the file
// takes what is there, for the value's reader to reject.
//
// `asWritten`, when given, receives the bytes the file holds for each value that writing the file
// again would change: Qt's form, a damaged value, text that is not UTF-8.
Values parse(const QByteArray &data, QMap<QString, QByteArray> *asWritten = nullptr);
QByteArray serialize(const Values &values);

} // namespace PreferencesFormat
