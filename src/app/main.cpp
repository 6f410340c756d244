#include "AppDelegate.h"
#include "AppIcon.h"
#include "CommandLine.h"
#include "DesktopCheck.h"
#include "DesktopFacts.h"
#include "DesktopSession.h"
#include "InterfaceLanguage.h"
#include "LatinShortcutFilter.h"
#include "NotesAutosave.h"
#include "NotesLibrary.h"
#include "NotesStore.h"
#include "SaveFailureLine.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "StatusItem.h"
#include "TerminationSignalWatcher.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <malloc.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    // One heap for every thread. A screen picture is a block of megabytes that Qt's X event
    // thread receives and the main thread frees; in a heap of that thread's own it stayed
    // resident after the scan, beyond the reach of the trim that follows a scan. Few threads
    // here allocate at the same moment, so sharing the one heap costs nothing measurable.
    mallopt(M_ARENA_MAX, 1);
    // Help, the version and mistakes need no display, and never reach a running instance.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine(arguments);
    // Runs beside a running instance without asking it anything, and never opens the notes. It
    // waits for the desktop's answers as long as a person at a terminal would: what has not
    // answered by then is printed as not known yet.
    if (commandLine.checksDesktop()) {
        QCoreApplication app(argc, argv);
        InterfaceLanguage::install(app);
        DesktopFacts facts;
        QEventLoop waiting;
        QObject::connect(&facts, &DesktopFacts::changed, &waiting, [&facts, &waiting] {
            if (facts.isSettled())
                waiting.quit();
        });
        QTimer::singleShot(std::chrono::seconds(5), &waiting, &QEventLoop::quit);
        if (!facts.isSettled())
            waiting.exec();
        bool missing = false;
        for (const DesktopCheck::Item &item : DesktopCheck::items(facts.facts())) {
            std::puts(qPrintable(DesktopCheck::line(item)));
            missing = missing || item.missing;
        }
        return missing ? 1 : 0;
    }
    if (!commandLine.action()) {
        std::fputs(commandLine.message().toLocal8Bit().constData(),
                   commandLine.isError() ? stderr : stdout);
        return commandLine.exitCode();
    }
    const LaunchAction action = *commandLine.action();

    DesktopSession::preferX11Windows();

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt would mirror its widgets under Hebrew or Arabic only once the event loop delivers the
    // change of language, after the first windows were made.
    if (!InterfaceLanguage::install(app).isEmpty())
        QApplication::setLayoutDirection(InterfaceLanguage::direction());

    TerminationSignalWatcher terminationWatcher;
    QObject::connect(&terminationWatcher, &TerminationSignalWatcher::terminationRequested, &app,
                     &QCoreApplication::quit);

    // A second start must not open the store: two instances writing the same files lose notes.
    SingleInstance instance;
    switch (instance.claim(action)) {
    case SingleInstance::Claim::Claimed:
        break;
    case SingleInstance::Claim::Forwarded:
        return 0;
    case SingleInstance::Claim::NotAnswering:
        std::fputs("velmora: Velmora runs but did not answer within 2 seconds; this start ends. "
                   "If it stays so, end it (pkill -x velmora) and start it again.\n",
                   stderr);
        return 1;
    case SingleInstance::Claim::Unavailable:
        std::fputs(qPrintable("velmora: " + instance.problem() + u'\n'), stderr);
        return 1;
    }

    // The icon goes up first: the tray embeds it while the notes load. It is shown even without a
    // tray, so that a tray that appears later still shows it. Trays that draw the icon themselves
    // pick a size from all of these, the larger ones on screens with two pixels per point.
    QApplication::setWindowIcon(bundledAppIcon({16, 32, 48}));
    auto statusItem = std::make_unique<StatusItem>(bundledAppIcon({16, 22, 24, 32, 44, 48, 64}));
    StatusItem *const trayIcon = statusItem.get();
    statusItem->show();

    NotesStore &store = NotesStore::shared();
    NotesAutosave &autosave = NotesAutosave::shared();
    // A stored file that could not be read is said where the session logs it; one that may hold
    // notes is shown in the window as a save that fails until it can be read.
    for (const QString &problem : NotesLibrary::shared().storage().loadProblems())
        std::fputs(qPrintable(QStringLiteral("velmora: %1\n").arg(problem)), stderr);
    // Quitting on a signal or with the session cannot ask: the notes are tried once more, and a
    // failure is said where the session logs it.
    const auto saveBeforeEnding = [&autosave] {
        autosave.flushPendingSave();
        if (autosave.hasUnsavedChanges())
            qWarning().noquote() << SaveFailureLine::endingNotice(autosave.saveFailure(),
                                                                  autosave.failedCopies());
    };
    // A desktop session that ends asks the application to save first.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &autosave, saveBeforeEnding);

    AppDelegate delegate(std::move(statusItem), store, autosave, Settings::shared());
    // Command keys in every keyboard group: Ctrl+Q quits with a Hebrew or Arabic group active.
    const LatinShortcutFilter latinShortcuts;
    QObject::connect(&instance, &SingleInstance::actionRequested, &delegate, &AppDelegate::perform);
    delegate.applicationDidFinishLaunching();
    // The icon theme may have an icon of its own for the application. Searching it takes about as
    // long as the whole start up to the tray icon, so it waits until the start is over.
    QTimer::singleShot(std::chrono::seconds(2), &app, [trayIcon] {
        const QIcon themed = themedAppIcon();
        if (themed.isNull())
            return;
        QApplication::setWindowIcon(themed);
        trayIcon->setIcon(themed);
    });
    // The first start only starts; an action given to it runs once the start is over.
    if (action != LaunchAction::Toggle)
        QTimer::singleShot(0, &delegate, [&delegate, action] { delegate.perform(action); });
    // Reading and decoding the stored notes freed buffers as large as the notes, which the heap
    // would keep for the whole run: they go back to the system once the start is over.
    QTimer::singleShot(0, &app, [] { malloc_trim(0); });
    const int status = app.exec();
    // Also what quitting queued meanwhile (the window's size) reaches the disk.
    saveBeforeEnding();
    return status;
}
