#pragma once

#include <QString>

#include <optional>

// Which keys a global key may not take. A global key is the whole display's: bound to Ctrl+Q, it
// would turn Quit in the notes window into its action; bound to Ctrl+C, it would take copying from
// every program. So the keys of the application's own commands (those of CommandTable) and the
// keys every program edits, finds and closes with (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Ctrl+A with or
// without Shift, Ctrl+F, Ctrl+W) are refused, for recording and in stored preferences alike.
namespace GlobalKeyRule {

// Why `keys` (Qt's portable text, "Ctrl+Alt+N") cannot be a global key, in a sentence for the
// user; nothing when they can, or when they are empty. Needs the application object.
std::optional<QString> refusal(const QString &keys);

} // namespace GlobalKeyRule
