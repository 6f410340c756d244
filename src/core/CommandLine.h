#pragma once

#include "LaunchAction.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's arguments: at most one action option, or --help, --version or --check-desktop.
// Anything else is an error, reported before anything runs, so that a mistyped shortcut neither
// reaches the running application nor opens the notes.
class CommandLine {
public:
    // `arguments` are those after the program's name.
    explicit CommandLine(const QStringList &arguments);

    // The action to run, or nothing when the program only prints message() and ends, or checks
    // the desktop.
    std::optional<LaunchAction> action() const { return m_action; }
    // Whether the program only tells what the desktop offers it: without a display of its own,
    // without reaching a running instance and without opening the notes.
    bool checksDesktop() const { return m_checksDesktop; }
    // The help or the version for standard output, or an error followed by the usage for
    // standard error; empty when there is an action.
    QString message() const { return m_message; }
    bool isError() const { return m_exitCode != 0; }
    // 0 after --help and --version, 2 after an error.
    int exitCode() const { return m_exitCode; }

    static QString usage();

private:
    void fail(const QString &error);

    std::optional<LaunchAction> m_action = LaunchAction::Toggle;
    QString m_message;
    int m_exitCode = 0;
    bool m_checksDesktop = false;
};
