#pragma once

#include <QValidator>

// Keeps a line edit's text on one line, however the text arrives (typed, pasted, dropped, set):
// every line break becomes one space. A line break is CR LF, LF, CR, U+2028 or U+2029.
class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Rewrites `input` with its line breaks as spaces and keeps `pos` on the same character.
    // Every text is acceptable.
    State validate(QString &input, int &pos) const override;
};
