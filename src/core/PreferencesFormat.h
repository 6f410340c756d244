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
// again would change: Qt's form, a damaged value, text that is not UTF-8. `written`, when given,
// receives for the same values what serialize needs to write each of them back unchanged.
Values parse(const QByteArray &data, QMap<QString, QByteArray> *asWritten = nullptr,
             QMap<QString, QByteArray> *written = nullptr);
// The values in the file's own form, except those named in `written` (as parse gave it), which are
// written as the file held them, so that they read back as they did, `asWritten` included.
QByteArray serialize(const Values &values, const QMap<QString, QByteArray> &written = {});

} // namespace PreferencesFormat
