#pragma once

#include <QByteArrayView>
#include <QString>

// Decoding of the user's stored text.
namespace Utf8 {

// The text `bytes` hold, every character kept. Unlike QString::fromUtf8, a U+FEFF at the start
// stays: in stored text it is a character the user typed or pasted, not a byte-order mark.
QString decode(QByteArrayView bytes);

} // namespace Utf8
