#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// What a start of the program asks the application to do: started plainly, it shows or hides the
// notes window of the running application (the first start only starts it); the others run one
// command, starting the application first when none runs.
enum class LaunchAction { Toggle, NewNote, QuickSwitcher, Scan };

inline constexpr std::array allLaunchActions{LaunchAction::Toggle, LaunchAction::NewNote,
                                             LaunchAction::QuickSwitcher, LaunchAction::Scan};

// The action's one word: "toggle", "new-note", "quick-switcher", "scan". Its command-line option
// is the word after "--" (no option for "toggle"), and a later start sends the word to the
// running application.
QByteArray launchActionWord(LaunchAction action);
// The action's name where a user binds a key to it: "Show or Hide Notes", "New Note", "Quick
// Switcher", "Scan Text from Screen".
QString launchActionTitle(LaunchAction action);
// Exact, case-sensitive match against the words.
std::optional<LaunchAction> launchActionFromWord(QByteArrayView word);
