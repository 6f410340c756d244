#include "Utf8.h"

#include <QStringDecoder>

namespace Utf8 {

QString decode(QByteArrayView bytes)
{
    // The common case takes Qt's fastest path.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace Utf8
