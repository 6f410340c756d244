/*
 * Parses the arguments in one pass into an action, a desktop check, or a message with an exit
 * code. Each argument is matched in turn: a help or version request ends parsing at once, action
 * options may repeat only as the same option, and anything unknown ends parsing through fail,
 * which clears any action found so far. With no arguments the default Toggle action stays.
 */
#include "CommandLine.h"

#include "ApplicationVersion.h"

namespace {
constexpr int usageError = 2;
}

CommandLine::CommandLine(const QStringList &arguments)
{
    std::optional<QString> actionOption;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A desktop's session manager restarts programs with this, and Qt takes it itself.
        if ((argument == u"-session" || argument == u"--session") && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        // Any later arguments are not looked at, even invalid ones; an earlier invalid one has
        // already ended parsing.
        if (argument == u"--help" || argument == u"-h") {
            m_action.reset();
            m_checksDesktop = false;
            m_message = usage();
            return;
        }
        if (argument == u"--version") {
            m_action.reset();
            m_checksDesktop = false;
            m_message =
                QStringLiteral("Velmora %1\n").arg(ApplicationVersion::current().toString());
            return;
        }
        if (argument == u"--check-desktop") {
            // Giving the same option twice is accepted; "--scan --check-desktop" fails here, and
            // "--check-desktop --scan" fails below.
            if (actionOption && *actionOption != argument) {
                fail(QStringLiteral("%1 and %2 cannot be given together")
                         .arg(*actionOption, argument));
                return;
            }
            actionOption = argument;
            m_action.reset();
            m_checksDesktop = true;
            continue;
        }
        // "--toggle" is excluded so the default action has no option of its own; it is reported as
        // unknown.
        const std::optional<LaunchAction> action =
            argument.startsWith(u"--") && argument != u"--toggle"
                ? launchActionFromWord(QStringView(argument).mid(2).toUtf8())
                : std::nullopt;
        if (action) {
            if (actionOption && *actionOption != argument) {
                fail(QStringLiteral("%1 and %2 cannot be given together")
                         .arg(*actionOption, argument));
                return;
            }
            actionOption = argument;
            m_action = action;
        } else if (argument.startsWith(u'-') && argument != u"-") {
            fail(QStringLiteral("unknown option '%1'").arg(argument));
            return;
        } else {
            fail(QStringLiteral("unexpected argument '%1'").arg(argument));
            return;
        }
    }
}

// Clears both the action and the desktop check, so an error never runs anything.
void CommandLine::fail(const QString &error)
{
    m_action.reset();
    m_checksDesktop = false;
    // The error comes first, prefixed with the program's name, then a blank line and the usage.
    m_message = QStringLiteral("velmora: %1\n\n").arg(error) + usage();
    m_exitCode = usageError;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: velmora [ACTION]\n"
        "\n"
        "Without an action, starts Velmora, or shows or hides the notes window of the Velmora\n"
        "that runs. An action is passed to the Velmora that runs, or starts it first.\n"
        "\n"
        "Actions:\n"
        "  --new-note        add a note and show it\n"
        "  --quick-switcher  open the quick switcher\n"
        "  --scan            scan text from the screen into a new note\n"
        "\n"
        "  --check-desktop   tell what this desktop offers Velmora (tray, screenshots, global\n"
        "                    shortcuts, colour scheme, recognition languages, Start at Login)\n"
        "                    and end; 1 when something Velmora needs is missing\n"
        "\n"
        "  -h, --help        show this help and end\n"
        "  --version         show the version and end\n");
}
