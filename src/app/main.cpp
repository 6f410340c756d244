#include "NotesStore.h"
#include "TerminationSignalWatcher.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));

    TerminationSignalWatcher terminationWatcher;
    QObject::connect(&terminationWatcher, &TerminationSignalWatcher::terminationRequested, &app,
                     &QCoreApplication::quit);

    NotesStore &store = NotesStore::shared();
    if (store.notes().isEmpty())
        store.addNote();

    return app.exec();
}
