#pragma once

#include "VersionNumber.h"

#include <QString>

// The version of this build, as the build system was given it.
namespace ApplicationVersion {

VersionNumber current();
// Major and minor number after a "v", as shown beside the name: "v0.9".
QString shortText();

} // namespace ApplicationVersion
