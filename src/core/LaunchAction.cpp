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

std::optional<LaunchAction> launchActionFromWord(QByteArrayView word)
{
    for (const LaunchAction action : allLaunchActions) {
        if (word == launchActionWord(action))
            return action;
    }
    return std::nullopt;
}
