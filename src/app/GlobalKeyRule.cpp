/*
 * Parses the key text into one key combination and folds Backtab into Tab. It then tests the keys
 * against each command's shortcuts in a freshly built CommandTable, and after that against the
 * keys shared by every program. The first match gives the refusal sentence.
 */
#include "GlobalKeyRule.h"

#include "CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include <algorithm>

namespace GlobalKeyRule {

namespace {

// X11 reports Shift+Tab as Backtab with Shift.
QKeyCombination plain(QKeyCombination keys)
{
    // For example, Shift+Backtab becomes Shift+Tab. OR-ing in Shift adds nothing when Shift is
    // already held.
    if (keys.key() != Qt::Key_Backtab)
        return keys;
    return QKeyCombination(keys.keyboardModifiers() | Qt::ShiftModifier, Qt::Key_Tab);
}

bool among(const QList<QKeySequence> &sequences, QKeyCombination keys)
{
    return std::any_of(sequences.cbegin(), sequences.cend(), [keys](const QKeySequence &sequence) {
        // Only single-chord bindings can clash, because a global key is one chord.
        return sequence.count() == 1 && plain(sequence[0]) == keys;
    });
}

QList<QKeySequence> sharedKeys()
{
    // The platform's own bindings for Find and Close, which may hold more than one sequence each.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Find) +
                               QKeySequence::keyBindings(QKeySequence::Close);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z}) {
        keys.append(QKeySequence(Qt::CTRL | key));
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | key));
    }
    return keys;
}

} // namespace

std::optional<QString> refusal(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // Empty text gives a count of 0, and multi-chord text gives more than 1. Neither is refused
    // here.
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination keys = plain(sequence[0]);
    const QString shown = QKeySequence(keys).toString(QKeySequence::NativeText);
    const CommandTable commands;
    for (int command = 0; command < int(CommandTable::Command::Count); ++command) {
        const QAction *action = commands.action(CommandTable::Command(command));
        if (!among(action->shortcuts(), keys))
            continue;
        // Strips mnemonic ampersands and a trailing ellipsis, so "Quick Switcher…" reads as "Quick
        // Switcher".
        QString title = action->text().remove(u'&');
        if (title.endsWith(u'\u2026'))
            title.chop(1);
        return QCoreApplication::translate("GlobalKeyRule",
                                           "%1 runs %2 in Velmora's windows: choose other keys")
            .arg(shown, title);
    }
    // Checked after the commands, so a key that is both a command's key and a shared key is
    // reported as the command's.
    if (among(sharedKeys(), keys)) {
        return QCoreApplication::translate("GlobalKeyRule",
                                           "Every program uses %1 for editing, finding or closing: "
                                           "choose other keys")
            .arg(shown);
    }
    return std::nullopt;
}

} // namespace GlobalKeyRule
