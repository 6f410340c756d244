#pragma once

#include <QString>

#include <variant>

enum class OCRErrorKind {
    // The recognition engine failed or could not be loaded; the message says why.
    Vision,
    // Recognition ran but found no text.
    NoText,
};

struct OCRError {
    OCRErrorKind kind;
    QString message; // empty for NoText

    bool operator==(const OCRError &) const = default;
};

// The outcome of one recognition: the recognised text, or why there is none.
using OCRResult = std::variant<QString, OCRError>;
