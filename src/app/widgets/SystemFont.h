#pragma once

#include <QFont>

// The desktop's default font at a size given for a 13-point normal text size: a user who made the
// desktop's fonts larger gets a larger app.
QFont systemFont(qreal points, QFont::Weight weight = QFont::Normal);
