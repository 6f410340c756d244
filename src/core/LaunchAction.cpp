/*
 * Maps each launch action to its word and its translated key-binding title, and turns a word back
 * into an action by trying every action in turn.
 */
#include "LaunchAction.h"

#include <QCoreApplication>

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
    // Only a value outside the enum gets here; its empty word matches no action when parsed back.
    return {};
}

QString launchActionTitle(LaunchAction action)
{
    switch (action) {
    case LaunchAction::Toggle:
        return QCoreApplication::translate("LaunchAction", "Show or Hide Notes");
    case LaunchAction::NewNote:
        return QCoreApplication::translate("LaunchAction", "New Note");
    case LaunchAction::QuickSwitcher:
        return QCoreApplication::translate("LaunchAction", "Quick Switcher");
    case LaunchAction::Scan:
        return QCoreApplication::translate("LaunchAction", "Scan Text from Screen");
    }
    // A value outside the enum gets an empty title.
    return {};
}

std::optional<LaunchAction> launchActionFromWord(QByteArrayView word)
{
    // "toggle" matches here, although the command line refuses "--toggle" before asking.
    for (const LaunchAction action : allLaunchActions) {
        if (word == launchActionWord(action))
            return action;
    }
    return std::nullopt;
}
