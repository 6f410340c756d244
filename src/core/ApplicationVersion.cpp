/*
 * Gives the build's version: the full number, parsed once, and a short label of major and minor
 * number.
 */
#include "ApplicationVersion.h"

namespace ApplicationVersion {

VersionNumber current()
{
    // Parsed on the first call only; the result is dereferenced unchecked, so the build's version
    // string must parse.
    static const VersionNumber version = *VersionNumber::parse(QStringLiteral(VELMORA_VERSION));
    return version;
}

QString shortText()
{
    return QStringLiteral("v%1.%2").arg(VELMORA_VERSION_MAJOR).arg(VELMORA_VERSION_MINOR);
}

} // namespace ApplicationVersion
