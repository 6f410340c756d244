#pragma once

#include "AppDelegate.h"
#include "AppIcon.h"
#include "NotesStore.h"
#include "Settings.h"
#include "StatusItem.h"
#include "TestHome.h"

#include <memory>

// The application as main() makes it, on a temporary home, launched.
struct LaunchedApp {
    explicit LaunchedApp(const TestHome &home)
        : store(home.openStore())
        , settings(home.preferences())
        , delegate(std::make_unique<StatusItem>(loadedAppIcon()), *store, settings)
    {
        delegate.applicationDidFinishLaunching();
    }

    std::unique_ptr<NotesStore> store;
    Settings settings;
    AppDelegate delegate;
};
