#include "LaunchAction.h"

QByteArray launchActionWord(LaunchAction action)
{
    switch (action) {
    case LaunchAction::Toggle:
        return "toggle";
    case LaunchAction::NewNote:
        return "new-note";
    case LaunchAction::QuickSwitcher:
        return "quick-switcher";
    case LaunchAction::Scan:
        return "scan";
    }
    return {};
}

QString launchActionTitle(LaunchAction action)
{
    switch (action) {
    case LaunchAction::Toggle:
        return QStringLiteral("Show or Hide Notes");
    case LaunchAction::NewNote:
        return QStringLiteral("New Note");
    case LaunchAction::QuickSwitcher:
        return QStringLiteral("Quick Switcher");
    case LaunchAction::Scan:
        return QStringLiteral("Scan Text from Screen");
    }
    return {};
}

std::optional<LaunchAction> launchActionFromWord(QByteArrayView word)
{
    for (const LaunchAction action : allLaunchActions) {
        if (word == launchActionWord(action))
            return action;
    }
    return std::nullopt;
}
