#pragma once

#include <QRect>
#include <QString>

// One word as the recognizer read it: its characters in the order they are written (logical
// order, also for right-to-left words) and where it lies in the picture.
struct RecognizedWord {
    QString text;
    QRect box;
};
