#pragma once

#include "NotesLibrary.h"
#include "Preferences.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// The notes a start would load now from the home at `home`: the stored copies and the change
// journal, read from a copy of the files (times kept), so that reading changes nothing there, also
// while the application writes.
inline QList<Note> savedNotesIn(const QString &home)
{
    QTemporaryDir copy;
    for (const char *folder : {"/config", "/data"}) {
        if (QFileInfo::exists(home + folder))
            QProcess::execute("cp", {"-a", home + folder, copy.path()});
    }
    NotesLibrary library(Preferences(copy.path() + "/config/Velmora/Velmora.conf"),
                         copy.path() + "/data/Velmora");
    return library.store().notes();
}
