#pragma once

#include "AppDelegate.h"
#include "AppIcon.h"
#include "NotesLibrary.h"
#include "OverlayPanel.h"
#include "Settings.h"
#include "StatusItem.h"
#include "TestHome.h"

#include <QApplication>

#include <memory>

// The application as main() makes it, on a temporary home, launched.
struct LaunchedApp {
    explicit LaunchedApp(const TestHome &home)
        : notes(home.openNotes())
        , store(&notes->store())
        , autosave(&notes->autosave())
        , settings(home.preferences())
        , delegate(std::make_unique<StatusItem>(loadedAppIcon()), *store, *autosave, settings)
    {
        delegate.applicationDidFinishLaunching();
    }

    std::unique_ptr<NotesLibrary> notes;
    NotesStore *const store;
    NotesAutosave *const autosave;
    Settings settings;
    AppDelegate delegate;
};

// The overlays of a scan that are on screen, in no particular order.
inline QList<OverlayPanel *> visibleOverlays()
{
    QList<OverlayPanel *> overlays;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *overlay = qobject_cast<OverlayPanel *>(widget); overlay && overlay->isVisible())
            overlays.append(overlay);
    }
    return overlays;
}
