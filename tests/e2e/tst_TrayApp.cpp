// Drives the real velmora binary in the X session that x11-session runs this program in: an X
// server, openbox and an XEmbed tray host docked along the top edge. The program sees the desktop
// only through the X tools a user's scripts would use (xdotool, xwininfo, xprop), and each test
// runs velmora on a home of its own.

#include "NoteListCodec.h"
#include "SavedNotes.h"
#include "SmallDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

class TestTrayApp : public QObject {
    Q_OBJECT

private slots:
    void leftClickOnTheTrayIconTogglesTheNotesWindowUnderTheIcon();
    void clickInAnotherProgramHidesTheNotesWindow_data();
    void clickInAnotherProgramHidesTheNotesWindow();
    void escapeHidesTheNotesWindow();
    void trayMenuNewNoteShowsTheWindowOnTheNewNote();
    void quitRightAfterNewNoteSavesBothNotes();
    void terminationQuitsWhileTheWindowIsShown();
    void secondStartTogglesTheRunningAppAndExits();
    void simultaneousStartsLeaveOneInstance();
    void secondStartPassesItsActionToTheRunningApp_data();
    void secondStartPassesItsActionToTheRunningApp();
    void actionStartsTheAppWhenNoneRuns();
    void badCommandLineEndsWithTheUsageAndTouchesNothing_data();
    void badCommandLineEndsWithTheUsageAndTouchesNothing();
    void startGivesUpOnAStuckInstance();
    void typedTitleAndPastedArabicBodySurviveQuitAndRestart();
    void titleBarIsTheWindowsOwnAndMinimisingHidesIt();
    void everyShowingHasTheStoredFrameSize();
    void keyboardComesBackAfterTheDeleteAlert_data();
    void keyboardComesBackAfterTheDeleteAlert();
    void keyboardComesBackAfterSaveAs_data();
    void keyboardComesBackAfterSaveAs();
    void outsideClickWhileSaveAsIsOpenKeepsBoth();
    void quickSwitcherPicksANoteByItsText();
    void scanTurnsARegionIntoANote_data();
    void scanTurnsARegionIntoANote();
    void darkThemeFromTheSettingsReachesTheNotesWindowAndStays();
    void newNoteEndsWithTheKeyboardInTheNewNote_data();
    void newNoteEndsWithTheKeyboardInTheNewNote();
    void quickSwitcherPickWhileTheWindowIsHiddenShowsTheNote();
    void trayThatComesLaterOrGoesChangesThePresentation();
    void ctrlTabAndCtrlPageKeysMoveBetweenNotes();
    void escapeClosesTheFindBarBeforeTheWindow();
    void settingsWindowFitsTheScreenAndClosesByKey_data();
    void settingsWindowFitsTheScreenAndClosesByKey();
    void rightToLeftLanguagesMirrorTheNotesWindow_data();
    void rightToLeftLanguagesMirrorTheNotesWindow();
    void maximisingLeavesTheRememberedSizeAlone();
    void everyWayOfQuittingAsksWhileSavesFail_data();
    void everyWayOfQuittingAsksWhileSavesFail();
    void globalKeyRunsItsActionFromAnotherProgram_data();
    void globalKeyRunsItsActionFromAnotherProgram();
    void globalKeyKeepsWorkingAcrossLayoutSwitches();
    void globalKeyHeldByAnotherProgramIsReportedAsTaken();
    void storedEditingKeyIsLeftToEveryProgram();
    void commandKeysRunWhateverKeyboardGroupIsActive_data();
    void commandKeysRunWhateverKeyboardGroupIsActive();
};

namespace {

using WindowId = qulonglong;

// What users see at once gets two seconds; starting a program gets five.
constexpr int shortly = 2000;
constexpr int startUp = 5000;

// Runs an X tool to its end; what it printed, or nothing when it failed.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString captured(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

struct WindowInfo {
    QRect geometry; // of the window itself, without a frame, in root coordinates
    bool viewable = false;
    bool overrideRedirect = false;
    WindowId parent = 0;
    bool topLevel = false; // the parent is the root window
};

WindowInfo parseWindowInfo(const QString &text)
{
    const auto number = [&](const QString &field) {
        return captured(text, "^\\s*" + field + ":\\s*(-?\\d+)$").toInt();
    };
    WindowInfo info;
    info.geometry = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                          number("Width"), number("Height"));
    info.viewable = captured(text, "^\\s*Map State:\\s*(\\w+)") == "IsViewable";
    info.overrideRedirect = captured(text, "^\\s*Override Redirect State:\\s*(\\w+)") == "yes";
    const QString parent = captured(text, "^\\s*Parent window id:\\s*(.*)$");
    info.parent = parent.section(' ', 0, 0).toULongLong(nullptr, 16);
    info.topLevel = parent.contains("(the root window)");
    return info;
}

std::optional<WindowInfo> windowInfo(WindowId window)
{
    const QString text =
        runTool("xwininfo", {"-children", "-stats", "-id", QString::number(window)});
    if (text.isEmpty())
        return std::nullopt;
    return parseWindowInfo(text);
}

// One property as xprop prints it after "NAME = ", or nothing when the window lacks it.
QString windowProperty(WindowId window, const QString &name)
{
    const QString text = runTool("xprop", {"-notype", "-id", QString::number(window), name});
    return captured(text, "^" + name + " = (.*)$");
}

bool hasWmState(WindowId window)
{
    return runTool("xprop", {"-id", QString::number(window), "WM_STATE"}).contains("WM_STATE(");
}

QList<WindowId> windowsOfClass(const QString &instance)
{
    QList<WindowId> windows;
    for (const QString &id : runTool("xdotool", {"search", "--classname", "^" + instance + "$"})
                                 .split('\n', Qt::SkipEmptyParts))
        windows.append(id.toULongLong());
    return windows;
}

// The tray icon: embedded in the tray host, so not a top-level window, and never managed by the
// window manager.
WindowId trayIcon()
{
    for (WindowId window : windowsOfClass("velmora")) {
        const auto info = windowInfo(window);
        if (info && info->viewable && !info->topLevel && !hasWmState(window))
            return window;
    }
    return 0;
}

bool isDialog(WindowId window)
{
    return runTool("xprop", {"-id", QString::number(window), "WM_TRANSIENT_FOR"})
        .contains("window id #");
}

// A window of ours on screen that the window manager manages: the notes window, or a dialog or
// alert that belongs to it.
WindowId shownManagedWindow(bool dialog)
{
    for (WindowId window : windowsOfClass("velmora")) {
        const auto info = windowInfo(window);
        if (info && info->viewable && hasWmState(window) && isDialog(window) == dialog)
            return window;
    }
    return 0;
}

WindowId shownNotesWindow()
{
    return shownManagedWindow(false);
}

WindowId shownDialog()
{
    return shownManagedWindow(true);
}

// A menu or other popup of ours: a viewable top-level window that bypasses the window manager.
WindowId shownPopup()
{
    for (WindowId window : windowsOfClass("velmora")) {
        const auto info = windowInfo(window);
        if (info && info->viewable && info->topLevel && info->overrideRedirect)
            return window;
    }
    return 0;
}

// The window with its frame (title bar and borders) around it.
QRect frameGeometry(WindowId window)
{
    const auto info = windowInfo(window);
    if (!info)
        return {};
    const QStringList extents = windowProperty(window, "_NET_FRAME_EXTENTS").split(", ");
    if (extents.size() != 4)
        return info->geometry;
    return info->geometry.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                                   extents[3].toInt());
}

// The top-level window holding `window`: for the tray icon, the panel of the tray host.
QRect topLevelGeometry(WindowId window)
{
    const auto info = windowInfo(window);
    if (!info)
        return {};
    return info->topLevel ? info->geometry : topLevelGeometry(info->parent);
}

QString title(WindowId window)
{
    return captured(windowProperty(window, "_NET_WM_NAME"), "^\"(.*)\"$");
}

QStringList netWmState(WindowId window)
{
    return windowProperty(window, "_NET_WM_STATE").split(", ");
}

WindowId activeWindow()
{
    return runTool("xdotool", {"getactivewindow"}).trimmed().toULongLong();
}

// The screen less the panel, as the window manager tells it.
QRect workArea()
{
    const QStringList numbers =
        captured(runTool("xprop", {"-root", "_NET_WORKAREA"}), "= (.*)$").split(", ");
    if (numbers.size() < 4)
        return {};
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

QRect screenGeometry()
{
    return parseWindowInfo(runTool("xwininfo", {"-root"})).geometry;
}

// What the desktop shows of a velmora that should have ended.
QString stillRunning()
{
    return QString("velmora still runs: notes window %1, tray icon %2")
        .arg(shownNotesWindow() ? "shown" : "hidden", trayIcon() ? "shown" : "gone");
}

void click(QPoint point, int button)
{
    runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()),
                        "click", QString::number(button)});
}

void clickWindow(WindowId window, int button = 1)
{
    if (const auto info = windowInfo(window))
        click(info->geometry.center(), button);
}

// The tray icon once the tray has embedded it, or 0 when it has not within the start-up time.
WindowId awaitTrayIcon()
{
    WindowId icon = 0;
    (void)QTest::qWaitFor([&icon] { return (icon = trayIcon()) != 0; }, startUp);
    return icon;
}

// Clicks the tray icon and waits for the notes window to show with the keyboard; the window, or
// 0 when it did not. A click right after the start may wait for the notes to load.
WindowId showFromTray(WindowId icon)
{
    clickWindow(icon);
    WindowId window = 0;
    const bool shown = QTest::qWaitFor(
        [&window] { return (window = shownNotesWindow()) != 0 && activeWindow() == window; },
        startUp);
    return shown ? window : 0;
}

void pressKeys(const QStringList &keys)
{
    runTool("xdotool", QStringList{"key", "--delay", "50"} + keys);
}

// Offers `text` on the clipboard, as a program the user copied it from would.
bool putOnClipboard(const QString &text)
{
    QProcess xclip;
    xclip.start("xclip", {"-selection", "clipboard", "-in"});
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    // It stays in the background to serve the text; the process started here ends at once.
    return xclip.waitForFinished(5000) && xclip.exitCode() == 0;
}

void typeText(const QString &text)
{
    runTool("xdotool", {"type", "--delay", "30", text});
}

void moveMouse(QPoint point)
{
    runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y())});
}

void mouseButton(const QString &upOrDown)
{
    runTool("xdotool", {upOrDown, "1"});
}

QString sizeText(QSize size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// A home of its own for one test, with the folders velmora looks in pointed into it.
// The session's tray host, docked along the top edge as x11-session starts it: the work area
// begins below it while it runs.
bool trayRunning()
{
    return runTool("xprop", {"-root", "_NET_WORKAREA"}).contains("= 0, 24,");
}

// Only the tray host of this session: other sessions of the suite run beside this one.
bool stopTray()
{
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    for (const QString &pid : runTool("pgrep", {"-x", "trayer"}).split('\n', Qt::SkipEmptyParts)) {
        QFile environment("/proc/" + pid + "/environ");
        if (environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(display))
            ::kill(pid.toInt(), SIGTERM);
    }
    return QTest::qWaitFor([] { return !trayRunning(); }, startUp);
}

bool startTray()
{
    if (trayRunning())
        return true;
    runTool("sh", {"-c", "trayer --edge top --align right --widthtype request --height 24 "
                         "--SetDockType true --SetPartialStrut true --transparent false "
                         ">/dev/null 2>&1 &"});
    return QTest::qWaitFor(trayRunning, 20000);
}

class Home {
public:
    Home()
    {
        const QString root = m_dir.path();
        QDir(root).mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment.insert("HOME", root);
        m_environment.insert("XDG_CONFIG_HOME", root + "/config");
        m_environment.insert("XDG_DATA_HOME", root + "/data");
        m_environment.insert("XDG_CACHE_HOME", root + "/cache");
        m_environment.insert("XDG_RUNTIME_DIR", root + "/runtime");
    }

    QProcessEnvironment environment() const { return m_environment; }
    // For the velmoras started on this home from now on.
    void setEnvironment(const QString &name, const QString &value)
    {
        m_environment.insert(name, value);
    }
    QString path() const { return m_dir.path(); }
    QString notesPath() const { return m_dir.path() + "/data/Velmora/notes.json"; }

    // Notes to find at the next start, in their stored form; the first is selected.
    void putNotes(const QJsonArray &notes) const
    {
        QDir().mkpath(QFileInfo(notesPath()).path());
        QFile file(notesPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(notes).toJson(QJsonDocument::Compact));
    }

    // The saved notes in their stored form, as a start would load them; nothing while none are
    // saved.
    QJsonArray notes() const
    {
        return QJsonDocument::fromJson(NoteListCodec::encode(savedNotesIn(m_dir.path()))).array();
    }

    // The text of the saved note with this title.
    QString noteText(const QString &title) const
    {
        for (const QJsonValue &note : notes()) {
            if (note["title"].toString() == title)
                return note["text"].toString();
        }
        return {};
    }

    // The window size in the preferences; empty while none is stored.
    QSize storedSize() const
    {
        QFile file(m_dir.path() + "/config/Velmora/Velmora.conf");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        return QSize(captured(text, "^windowWidth=(\\d+)$").toInt(),
                     captured(text, "^windowHeight=(\\d+)$").toInt());
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

// A velmora process on `home`, ended with the test at the latest.
class Velmora {
public:
    explicit Velmora(const Home &home, const QStringList &arguments = {})
    {
        m_process.setProcessEnvironment(home.environment());
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(VELMORA_APP, arguments);
        // Until then the process counts as starting, and the tests check that it still runs.
        m_process.waitForStarted(startUp);
    }

    ~Velmora()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

// A start of velmora that is expected to end: its exit code (-1 when it did not end in time or
// crashed) and what it wrote to its standard error.
struct Ended {
    int exitCode = -1;
    QString standardError;
};

Ended runToEnd(const Home &home, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(home.environment());
    process.start(VELMORA_APP, arguments);
    Ended ended;
    if (process.waitForFinished(startUp) && process.exitStatus() == QProcess::NormalExit)
        ended.exitCode = process.exitCode();
    else
        process.kill();
    process.waitForFinished(startUp);
    ended.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return ended;
}

// Every file of the preferences and the notes with its contents, to see that nothing changed.
QMap<QString, QByteArray> storedFiles(const Home &home)
{
    QMap<QString, QByteArray> files;
    for (const char *folder : {"/config", "/data"}) {
        QDirIterator it(home.path() + folder, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(file.fileName(), file.readAll());
        }
    }
    return files;
}

WindowId shownQuickSwitcher()
{
    return runTool("xdotool", {"search", "--onlyvisible", "--name", "^Quick Switcher$"})
        .split('\n', Qt::SkipEmptyParts)
        .value(0)
        .toULongLong();
}

// Two notes with text, so that closing a tab asks first; "First" is selected.
QJsonArray twoNotes()
{
    const auto note = [](const QString &id, const QString &title, const QString &text) {
        return QJsonObject{{"id", id}, {"title", title}, {"text", text}, {"direction", "auto"}};
    };
    return {note("19A12AF0-6D8F-4CF7-B598-15765C64E3F4", "First", "one"),
            note("1B9855BA-CFF4-483F-A6BE-C988061162DD", "Second", "two")};
}

// A program of someone else's, its window on the lower left of the screen.
class OtherProgram {
public:
    OtherProgram() { m_process.start("xlogo", {"-geometry", "200x200+40+560"}); }

    ~OtherProgram()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    WindowId window() const
    {
        const QString ids =
            runTool("xdotool", {"search", "--onlyvisible", "--classname", "^xlogo$"});
        return ids.split('\n', Qt::SkipEmptyParts).value(0).toULongLong();
    }

private:
    QProcess m_process;
};

// How light a colour written as RRGGBB is, 0 to 255.
int lightness(const QString &hex)
{
    const int channels[] = {hex.mid(0, 2).toInt(nullptr, 16), hex.mid(2, 2).toInt(nullptr, 16),
                            hex.mid(4, 2).toInt(nullptr, 16)};
    const auto [darkest, lightest] = std::minmax_element(std::begin(channels), std::end(channels));
    return (*darkest + *lightest) / 2;
}

// How light the screen is at `point`, 0 to 255, or -1 when it cannot be read.
int screenLightness(QPoint point)
{
    const QString pixel = runTool("import", {"-window", "root", "-crop",
                                             QString("1x1+%1+%2").arg(point.x()).arg(point.y()),
                                             "-depth", "8", "txt:-"});
    const QString hex = captured(pixel, "#([0-9A-Fa-f]{6})");
    return hex.isEmpty() ? -1 : lightness(hex);
}

// How light each pixel of a region of the screen is, row by row; empty when it cannot be read.
QList<QList<int>> screenLightness(QRect region)
{
    const QString pixels = runTool("import", {"-window", "root", "-crop",
                                              QString("%1x%2+%3+%4")
                                                  .arg(region.width())
                                                  .arg(region.height())
                                                  .arg(region.x())
                                                  .arg(region.y()),
                                              "-depth", "8", "txt:-"});
    QList<QList<int>> rows(region.height(), QList<int>(region.width(), -1));
    static const QRegularExpression pixel("^(\\d+),(\\d+):.*#([0-9A-Fa-f]{6})",
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : pixel.globalMatch(pixels)) {
        const int x = match.captured(1).toInt();
        const int y = match.captured(2).toInt();
        if (y < rows.size() && x < rows[y].size())
            rows[y][x] = lightness(match.captured(3));
    }
    return pixels.isEmpty() ? QList<QList<int>>() : rows;
}

// The notes window's own background, just inside its lower left corner.
int notesBackgroundLightness(WindowId window)
{
    const auto info = windowInfo(window);
    return info ? screenLightness(info->geometry.bottomLeft() + QPoint(4, -4)) : -1;
}

WindowId shownWindowTitled(const QString &title)
{
    return runTool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"})
        .split('\n', Qt::SkipEmptyParts)
        .value(0)
        .toULongLong();
}

// Another program's window showing two lines of known text, large and black on white.
class TextWindow {
public:
    // At the top right, where the notes window shows over it.
    TextWindow()
    {
        m_process.start(TEXT_WINDOW, {"900", "80", "Velmora reads", "this screen text"});
    }

    ~TextWindow()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The window once it is on screen, or an empty rectangle.
    QRect geometry() const
    {
        const QString ids =
            runTool("xdotool", {"search", "--onlyvisible", "--classname", "^text_window$"});
        const WindowId window = ids.split('\n', Qt::SkipEmptyParts).value(0).toULongLong();
        const auto info = window ? windowInfo(window) : std::nullopt;
        return info ? info->geometry : QRect();
    }

private:
    QProcess m_process;
};

} // namespace

void TestTrayApp::leftClickOnTheTrayIconTogglesTheNotesWindowUnderTheIcon()
{
    Home home;
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    // Give a window wrongly shown at start the time to appear.
    QTest::qWait(500);
    QCOMPARE(shownNotesWindow(), WindowId(0));

    clickWindow(icon);
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);

    const QRect panel = topLevelGeometry(icon);
    const QRect frame = frameGeometry(window);
    const QRect screen = screenGeometry();
    const int iconCentre = windowInfo(icon)->geometry.center().x();
    const QString placement =
        QString("window frame %1,%2 %3x%4; panel %5,%6 %7x%8; icon centre x %9")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(panel.x())
            .arg(panel.y())
            .arg(panel.width())
            .arg(panel.height())
            .arg(iconCentre);
    QVERIFY2(frame.top() > panel.bottom() && frame.top() <= panel.bottom() + 8,
             qPrintable(placement));
    QVERIFY2((frame.left() <= iconCentre && iconCentre <= frame.right()) ||
                 frame.right() == screen.right(),
             qPrintable(placement));
    QVERIFY2(netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"),
             qPrintable("_NET_WM_STATE: " + netWmState(window).join(", ")));

    clickWindow(icon);
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);

    // The window manager forgets a window's state when it is hidden: no taskbar entry either when
    // the window comes back.
    clickWindow(icon);
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
    QVERIFY2(netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"),
             qPrintable("_NET_WM_STATE: " + netWmState(window).join(", ")));
}

void TestTrayApp::clickInAnotherProgramHidesTheNotesWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("hides");

    QTest::newRow("left") << 1 << true;
    QTest::newRow("right") << 3 << true;
    QTest::newRow("middle, which pastes there") << 2 << false;
    QTest::newRow("back") << 8 << false;
}

void TestTrayApp::clickInAnotherProgramHidesTheNotesWindow()
{
    QFETCH(int, button);
    QFETCH(bool, hides);
    Home home;
    OtherProgram other;
    Velmora app(home);
    WindowId otherWindow = 0;
    QTRY_VERIFY_WITH_TIMEOUT((otherWindow = other.window()) != 0, startUp);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);

    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    clickWindow(otherWindow, button);
    if (hides) {
        QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    } else {
        // A hiding would have begun at once.
        QTest::qWait(500);
        QCOMPARE(shownNotesWindow(), window);
    }
}

void TestTrayApp::escapeHidesTheNotesWindow()
{
    Home home;
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);

    clickWindow(icon);
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
    // The window comes up ready for typing.
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    pressKeys({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
}

void TestTrayApp::trayMenuNewNoteShowsTheWindowOnTheNewNote()
{
    Home home;
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);

    clickWindow(icon, 3);
    QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);
    QCOMPARE(shownNotesWindow(), WindowId(0));

    // The menu's first item is New Note.
    pressKeys({"Down", "Return"});
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Untitled"), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(shownPopup(), WindowId(0), shortly);
}

void TestTrayApp::quitRightAfterNewNoteSavesBothNotes()
{
    Home home;
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);

    clickWindow(icon, 3);
    QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);
    pressKeys({"Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(shownNotesWindow() != 0, shortly);

    // Quit Velmora is the menu's last item. A second right press on the same spot within the
    // double-click interval would be a double click, which opens no menu: a person's hand moves.
    click(windowInfo(icon)->geometry.center() + QPoint(6, 0), 3);
    QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);
    pressKeys({"Up", "Return"});
    QVERIFY2(app.process().waitForFinished(startUp), qPrintable(stillRunning()));
    QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.process().exitCode(), 0);

    const QJsonArray notes = home.notes();
    QCOMPARE(notes.size(), 2);
    QSet<QString> ids;
    for (const QJsonValue &note : notes) {
        QStringList keys = note.toObject().keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"direction", "id", "text", "title"}));
        QCOMPARE(note["title"].toString(), QString("Untitled"));
        ids.insert(note["id"].toString());
    }
    QCOMPARE(ids.size(), 2);
}

// The desktop's logout sends SIGTERM, often while the window is open.
void TestTrayApp::terminationQuitsWhileTheWindowIsShown()
{
    Home home;
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    clickWindow(icon);
    QTRY_VERIFY_WITH_TIMEOUT(shownNotesWindow() != 0, shortly);

    ::kill(pid_t(app.process().processId()), SIGTERM);
    QVERIFY2(app.process().waitForFinished(startUp), qPrintable(stillRunning()));
    QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.process().exitCode(), 0);
}

void TestTrayApp::secondStartTogglesTheRunningAppAndExits()
{
    Home home;
    Velmora first(home);
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon() != 0, startUp);

    for (bool shown : {true, false}) {
        Velmora second(home);
        QVERIFY(second.process().waitForFinished(startUp));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        WindowId window = 0;
        QTRY_COMPARE_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shown, shortly);
        if (shown)
            QCOMPARE(windowProperty(window, "_NET_WM_PID").toLongLong(),
                     first.process().processId());
    }
    QCOMPARE(first.process().state(), QProcess::Running);
}

// Two starts at the same moment, as a double click on a launcher makes them: one runs, the other
// shows its window and ends, never opening the notes beside it.
void TestTrayApp::simultaneousStartsLeaveOneInstance()
{
    for (int pair = 1; pair <= 50; ++pair) {
        Home home;
        Velmora first(home);
        Velmora second(home);
        const auto ended = [](Velmora &app) {
            return app.process().state() == QProcess::NotRunning;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(ended(first) || ended(second),
                                  qPrintable(QString("pair %1: both still run").arg(pair)),
                                  startUp);
        QProcess &loser = ended(first) ? first.process() : second.process();
        QProcess &survivor = ended(first) ? second.process() : first.process();
        const QString outcome =
            QString("pair %1: the %2 start ended, status %3, exit code %4")
                .arg(pair)
                .arg(&loser == &first.process() ? "first" : "second")
                .arg(loser.exitStatus() == QProcess::NormalExit ? "normal" : "crash")
                .arg(loser.exitCode());
        QVERIFY2(loser.exitStatus() == QProcess::NormalExit && loser.exitCode() == 0,
                 qPrintable(outcome));
        // The ended start reached the one that runs: it showed its window.
        const auto survivorWindowShown = [&survivor] {
            const WindowId window = shownNotesWindow();
            return window &&
                   windowProperty(window, "_NET_WM_PID").toLongLong() == survivor.processId();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(survivorWindowShown(),
                                  qPrintable(outcome + "; the other shows no notes window"),
                                  startUp);
        QVERIFY2(survivor.state() == QProcess::Running,
                 qPrintable(outcome + "; the other ended too"));
    }
}

void TestTrayApp::secondStartPassesItsActionToTheRunningApp_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("new note") << "--new-note";
    QTest::newRow("quick switcher") << "--quick-switcher";
    QTest::newRow("scan") << "--scan";
}

// How a global shortcut of the desktop reaches the running app: the second start ends at once and
// the running app does what it was asked.
void TestTrayApp::secondStartPassesItsActionToTheRunningApp()
{
    QFETCH(QString, option);
    Home home;
    home.putNotes(twoNotes());
    Velmora first(home);
    QVERIFY(awaitTrayIcon());

    const Ended second = runToEnd(home, {option});
    QVERIFY2(second.exitCode == 0, qPrintable(second.standardError));
    if (option == "--new-note") {
        WindowId window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
        QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Untitled"), shortly);
        QTRY_COMPARE_WITH_TIMEOUT(home.notes().size(), 3, startUp);
    } else if (option == "--quick-switcher") {
        QTRY_VERIFY_WITH_TIMEOUT(shownQuickSwitcher() != 0, shortly);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), shownQuickSwitcher(), shortly);
    } else {
        // The region selector dims the screen until Escape.
        QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, startUp);
        pressKeys({"Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(shownPopup(), WindowId(0), shortly);
    }
    QCOMPARE(first.process().state(), QProcess::Running);
}

void TestTrayApp::actionStartsTheAppWhenNoneRuns()
{
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home, {"--new-note"});
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, startUp);
    QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Untitled"), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(home.notes().size(), 3, startUp);
    QCOMPARE(app.process().state(), QProcess::Running);
}

void TestTrayApp::badCommandLineEndsWithTheUsageAndTouchesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("running");

    QTest::newRow("unknown option, app running")
        << QStringList{"--new-notes"} << "unknown option '--new-notes'" << true;
    QTest::newRow("extra argument, app running")
        << QStringList{"--new-note", "milk"} << "unexpected argument 'milk'" << true;
    QTest::newRow("unknown option, no app")
        << QStringList{"--frobnicate"} << "unknown option '--frobnicate'" << false;
}

void TestTrayApp::badCommandLineEndsWithTheUsageAndTouchesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(bool, running);
    Home home;
    home.putNotes(twoNotes());
    std::optional<Velmora> app;
    if (running) {
        app.emplace(home);
        QVERIFY(awaitTrayIcon());
    }
    // A running app may rewrite its files meanwhile, with the same notes.
    const QMap<QString, QByteArray> before = storedFiles(home);
    const QJsonArray notesBefore = home.notes();

    const Ended ended = runToEnd(home, arguments);
    QCOMPARE(ended.exitCode, 2);
    QVERIFY2(ended.standardError.startsWith("velmora: " + error + "\n"),
             qPrintable(ended.standardError));
    QVERIFY2(ended.standardError.contains("Usage: velmora"), qPrintable(ended.standardError));
    QCOMPARE(home.notes(), notesBefore);
    if (!running)
        QCOMPARE(storedFiles(home), before);
    if (running) {
        // The running app was not asked anything: a plain second start toggles as its first.
        QCOMPARE(shownNotesWindow(), WindowId(0));
        QCOMPARE(runToEnd(home, {}).exitCode, 0);
        WindowId window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
        QCOMPARE(title(window), QString("First"));
    }
}

// A running app that takes no requests (stopped here) does not hang the start of a shortcut, and
// the action it gave up on does not run late.
void TestTrayApp::startGivesUpOnAStuckInstance()
{
    Home home;
    home.putNotes(twoNotes());
    Velmora first(home);
    QVERIFY(awaitTrayIcon());
    const pid_t pid = pid_t(first.process().processId());

    ::kill(pid, SIGSTOP);
    const Ended second = runToEnd(home, {"--new-note"});
    ::kill(pid, SIGCONT);
    QCOMPARE(second.exitCode, 1);
    QVERIFY2(second.standardError.contains("did not answer within 2 seconds"),
             qPrintable(second.standardError));

    // The stale request came first, so it has been dropped once the toggle shows the window.
    QCOMPARE(runToEnd(home, {}).exitCode, 0);
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
    QCOMPARE(title(window), QString("First"));
    QCOMPARE(home.notes().size(), 2);
}

// A person opens the window, names the note, writes Arabic in its body and quits at once with
// Ctrl+Q: the next start shows the note exactly as typed.
void TestTrayApp::typedTitleAndPastedArabicBodySurviveQuitAndRestart()
{
    const QString body = QString::fromUtf8("مرحبا بالعالم");
    Home home;
    {
        Velmora app(home);
        const WindowId icon = awaitTrayIcon();
        QVERIFY(icon);
        WindowId window = showFromTray(icon);
        QVERIFY(window);

        // The title field is the first line of the note card, the body fills the card below it.
        const QRect client = windowInfo(window)->geometry;
        click(client.topLeft() + QPoint(60, 62), 1);
        pressKeys({"ctrl+a"});
        runTool("xdotool", {"type", "--delay", "30", "Shopping"});
        QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Shopping"), shortly);

        click(client.topLeft() + QPoint(client.width() / 2, client.height() - 60), 1);
        // Pasted: xdotool types an Arabic letter through a key it maps for it first, and on a busy
        // machine a letter can come before the application has seen the new map.
        QVERIFY(putOnClipboard(body));
        pressKeys({"ctrl+v"});
        pressKeys({"ctrl+q"});
        QVERIFY2(app.process().waitForFinished(startUp), qPrintable(stillRunning()));
        QCOMPARE(app.process().exitCode(), 0);
    }

    const QJsonArray notes = home.notes();
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0]["title"].toString(), QString("Shopping"));
    QCOMPARE(notes[0]["text"].toString(), body);

    Velmora again(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Shopping"), shortly);
}

// The title bar and border the window manager puts around the notes window are the window's
// own: pressing there does not hide it, dragging the title bar moves it, and its maximise button
// maximises it. Minimising leaves nothing on screen, so it counts as hiding: one click on
// the tray icon brings the window back.
void TestTrayApp::titleBarIsTheWindowsOwnAndMinimisingHidesIt()
{
    Home home;
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);

    const QRect client = windowInfo(window)->geometry;
    const QRect frame = frameGeometry(window);
    QVERIFY2(frame.top() < client.top(), "the window manager gave the window no title bar");
    const QPoint onTitleBar(client.center().x(), (frame.top() + client.top()) / 2);
    // The window manager moves a window once the pointer leaves the press by a few pixels.
    moveMouse(onTitleBar);
    mouseButton("mousedown");
    // Nothing happens on our side to wait for: give a wrong hide the time of its fade-out.
    QTest::qWait(500);
    QCOMPARE(shownNotesWindow(), window);
    for (int step = 1; step <= 5; ++step)
        moveMouse(onTitleBar + QPoint(-40 * step, 40 * step));
    mouseButton("mouseup");
    QTRY_COMPARE_WITH_TIMEOUT(frameGeometry(window).topLeft(), frame.topLeft() + QPoint(-200, 200),
                              shortly);
    QCOMPARE(shownNotesWindow(), window);

    // Openbox's title bar ends in its maximise and close buttons, 16 pixels apart.
    const QRect beforeMaximising = frameGeometry(window);
    click(QPoint(beforeMaximising.right() - 26, beforeMaximising.top() + 10), 1);
    QTRY_COMPARE_WITH_TIMEOUT(frameGeometry(window).size(), QSize(1280, 800 - 24), shortly);
    QCOMPARE(shownNotesWindow(), window);

    runTool("xdotool", {"windowminimize", QString::number(window)});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    clickWindow(icon);
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), window, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
}

// Every showing, the first of a run included, gives the window the frame size stored last: the
// preset at first, then the size the user dragged it to, also after a restart.
void TestTrayApp::everyShowingHasTheStoredFrameSize()
{
    Home home;
    QSize userSize;
    {
        Velmora app(home);
        const WindowId icon = awaitTrayIcon();
        QVERIFY(icon);
        WindowId window = 0;
        for (int showing = 1; showing <= 3; ++showing) {
            clickWindow(icon);
            QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
            QTRY_COMPARE_WITH_TIMEOUT(sizeText(frameGeometry(window).size()), QString("420x340"),
                                      shortly);
            clickWindow(icon);
            QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
        }

        clickWindow(icon);
        QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
        runTool("xdotool", {"windowsize", QString::number(window), "500", "400"});
        QTRY_COMPARE_WITH_TIMEOUT(windowInfo(window)->geometry.size(), QSize(500, 400), shortly);
        userSize = frameGeometry(window).size();
        QTRY_COMPARE_WITH_TIMEOUT(sizeText(home.storedSize()), sizeText(userSize), shortly);
        clickWindow(icon);
        QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);

        for (int showing = 1; showing <= 3; ++showing) {
            clickWindow(icon);
            QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
            QTRY_COMPARE_WITH_TIMEOUT(sizeText(frameGeometry(window).size()), sizeText(userSize),
                                      shortly);
            clickWindow(icon);
            QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
        }
        QCOMPARE(sizeText(home.storedSize()), sizeText(userSize));
    }

    Velmora again(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(sizeText(frameGeometry(window).size()), sizeText(userSize), shortly);
}

void TestTrayApp::keyboardComesBackAfterTheDeleteAlert_data()
{
    QTest::addColumn<QString>("answerKey");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("Delete") << "Return"
                            << "Second";
    QTest::newRow("Cancel") << "Escape"
                            << "First";
}

// After the alert that asks before a note is deleted, whatever its answer, typing goes on in the
// note and Escape hides the window.
void TestTrayApp::keyboardComesBackAfterTheDeleteAlert()
{
    QFETCH(QString, answerKey);
    QFETCH(QString, selectedAfter);
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);

    // The close control of the first tab, right of its title "First".
    click(windowInfo(window)->geometry.topLeft() + QPoint(111, 17), 1);
    WindowId alert = 0;
    QTRY_VERIFY_WITH_TIMEOUT((alert = shownDialog()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), alert, shortly);
    pressKeys({answerKey});
    QTRY_COMPARE_WITH_TIMEOUT(shownDialog(), WindowId(0), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(title(window), selectedAfter, shortly);

    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    typeText("typed");
    QTRY_VERIFY_WITH_TIMEOUT(home.noteText(selectedAfter).contains("typed"), shortly);
    pressKeys({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
}

void TestTrayApp::keyboardComesBackAfterSaveAs_data()
{
    QTest::addColumn<bool>("save");

    QTest::newRow("saved") << true;
    QTest::newRow("cancelled") << false;
}

// After the save dialog, saved or cancelled, typing goes on in the note and Escape hides the
// window.
void TestTrayApp::keyboardComesBackAfterSaveAs()
{
    QFETCH(bool, save);
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);

    pressKeys({"ctrl+shift+s"});
    WindowId dialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = shownDialog()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), dialog, shortly);
    const QString path = home.path() + "/saved.txt";
    if (save) {
        // The file name field has the keyboard.
        pressKeys({"ctrl+a"});
        typeText(path);
        pressKeys({"Return"});
    } else {
        pressKeys({"Escape"});
    }
    QTRY_COMPARE_WITH_TIMEOUT(shownDialog(), WindowId(0), shortly);
    QCOMPARE(QFile::exists(path), save);

    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    typeText("typed");
    QTRY_VERIFY_WITH_TIMEOUT(home.noteText("First").contains("typed"), shortly);
    pressKeys({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
}

// A click in another program while the save dialog is open hides neither the dialog nor the
// notes window it belongs to.
void TestTrayApp::outsideClickWhileSaveAsIsOpenKeepsBoth()
{
    Home home;
    OtherProgram other;
    Velmora app(home);
    WindowId otherWindow = 0;
    QTRY_VERIFY_WITH_TIMEOUT((otherWindow = other.window()) != 0, startUp);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);
    pressKeys({"ctrl+shift+s"});
    WindowId dialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = shownDialog()) != 0, shortly);

    clickWindow(otherWindow);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), otherWindow, shortly);
    // Nothing happens on our side to wait for: give a wrong hide the time of its fade-out.
    QTest::qWait(500);
    QCOMPARE(shownNotesWindow(), window);
    QCOMPARE(shownDialog(), dialog);
}

// Ctrl+K in the notes window, part of the second note's text and Return: the note is selected,
// the window's title follows, and the keyboard is back in the notes window.
void TestTrayApp::quickSwitcherPicksANoteByItsText()
{
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    QCOMPARE(title(window), QString("First"));

    pressKeys({"ctrl+k"});
    WindowId palette = 0;
    const auto shownPalette = [] {
        return runTool("xdotool", {"search", "--onlyvisible", "--name", "^Quick Switcher$"})
            .split('\n', Qt::SkipEmptyParts)
            .value(0)
            .toULongLong();
    };
    QTRY_VERIFY_WITH_TIMEOUT((palette = shownPalette()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), palette, shortly);
    typeText("TW");
    pressKeys({"Return"});
    QTRY_COMPARE_WITH_TIMEOUT(shownPalette(), WindowId(0), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Second"), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
}

void TestTrayApp::scanTurnsARegionIntoANote_data()
{
    QTest::addColumn<bool>("fromTheWindow");
    QTest::addColumn<bool>("drag");

    QTest::newRow("scan button, drag over the text") << true << true;
    QTest::newRow("scan button, plain click") << true << false;
    QTest::newRow("command line, window hidden, drag over the text") << false << true;
    QTest::newRow("command line, window hidden, plain click") << false << false;
}

// The scan button hides the notes window and dims the screen; a drag over another program's text
// adds a selected note "Scanned ..." holding that text, and the notes window shows it, however
// the scan was started. A plain click adds nothing and leaves the window as it was.
void TestTrayApp::scanTurnsARegionIntoANote()
{
    QFETCH(bool, fromTheWindow);
    QFETCH(bool, drag);
    Home home;
    home.putNotes(twoNotes());
    TextWindow text;
    QRect textArea;
    QTRY_VERIFY_WITH_TIMEOUT(!(textArea = text.geometry()).isEmpty(), startUp);
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = 0;
    if (fromTheWindow) {
        window = showFromTray(icon);
        QVERIFY(window);
        // The text is under the notes window: a screen frozen before the window has gone would
        // show the window instead.
        const QRect notesArea = windowInfo(window)->geometry;
        QVERIFY(notesArea.intersects(textArea));
        // The scan button: left of the menu button at the right end of the tab bar.
        click(QPoint(notesArea.right() - 46, notesArea.top() + 17), 1);
        QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    } else {
        const Ended scan = runToEnd(home, {"--scan"});
        QVERIFY2(scan.exitCode == 0, qPrintable(scan.standardError));
    }
    QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);

    const QRect region = textArea.adjusted(-8, -8, 8, 8);
    moveMouse(region.topLeft());
    mouseButton("mousedown");
    if (drag) {
        moveMouse(region.center());
        moveMouse(region.bottomRight());
    }
    mouseButton("mouseup");
    QTRY_COMPARE_WITH_TIMEOUT(shownPopup(), WindowId(0), shortly);

    if (!drag) {
        // Recognition would start the recognizer program first: a start-up's time.
        if (fromTheWindow) {
            QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), window, startUp);
            QCOMPARE(title(window), QString("First"));
        }
        // A note would be saved within the quiet period after it was added.
        QTest::qWait(1000);
        QCOMPARE(shownNotesWindow(), window);
        QCOMPARE(home.notes().size(), 2);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, startUp);
    QTRY_VERIFY2_WITH_TIMEOUT(title(window).startsWith("Scanned "), qPrintable(title(window)),
                              shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    QJsonObject scanned;
    QTRY_VERIFY_WITH_TIMEOUT((scanned = home.notes().last().toObject())["title"] == title(window),
                             shortly);
    QCOMPARE(home.notes().size(), 3);
    QCOMPARE(scanned["text"].toString(), QString("Velmora reads\nthis screen text"));
}

// "Settings…" from the overflow menu, "Dark" from the theme picker: the notes window beside it
// turns dark at once, has the keyboard back once the settings window closes, and is dark again
// after a restart.
void TestTrayApp::darkThemeFromTheSettingsReachesTheNotesWindowAndStays()
{
    Home home;
    std::optional<Velmora> app(std::in_place, home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(notesBackgroundLightness(window) > 180, shortly);

    // The overflow button is the last in the tab bar, 10 pixels from the window's right edge.
    const QRect notes = windowInfo(window)->geometry;
    click(QPoint(notes.right() - 10 - 12, notes.top() + 18), 1);
    QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);
    pressKeys({"Down", "Return"});
    WindowId settings = 0;
    QTRY_VERIFY_WITH_TIMEOUT((settings = shownWindowTitled("Velmora Settings")) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), settings, shortly);
    QVERIFY(!isDialog(settings));

    // The keyboard starts on the size picker; the theme picker is next: System, Light, Dark.
    pressKeys({"Tab", "Right", "Right"});
    QTRY_VERIFY_WITH_TIMEOUT(notesBackgroundLightness(window) < 80, shortly);
    QVERIFY(shownNotesWindow() != 0);

    // Closed by the window manager's key, the settings window gives the keyboard back to the
    // notes window.
    pressKeys({"alt+F4"});
    QTRY_COMPARE_WITH_TIMEOUT(shownWindowTitled("Velmora Settings"), WindowId(0), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    pressKeys({"ctrl+q"});
    QVERIFY2(app->process().waitForFinished(startUp), qPrintable(stillRunning()));
    app.reset();

    app.emplace(home);
    const WindowId restartedIcon = awaitTrayIcon();
    QVERIFY(restartedIcon);
    const WindowId restarted = showFromTray(restartedIcon);
    QVERIFY(restarted);
    QTRY_VERIFY_WITH_TIMEOUT(notesBackgroundLightness(restarted) < 80, shortly);
}

// The keys as the X server sends them: Shift+Tab arrives as another key than Tab.
void TestTrayApp::ctrlTabAndCtrlPageKeysMoveBetweenNotes()
{
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    QCOMPARE(title(window), QString("First"));

    const struct {
        const char *keys;
        const char *title;
    } steps[] = {
        {"ctrl+Tab", "Second"}, {"ctrl+Tab", "First"},    {"ctrl+shift+Tab", "Second"},
        {"ctrl+Next", "First"}, {"ctrl+Prior", "Second"}, {"ctrl+shift+Tab", "First"},
    };
    for (const auto &step : steps) {
        pressKeys({step.keys});
        QTRY_COMPARE_WITH_TIMEOUT(title(window), QString(step.title), shortly);
    }
}

void TestTrayApp::escapeClosesTheFindBarBeforeTheWindow()
{
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    WindowId window = showFromTray(icon);
    QVERIFY(window);

    // "on" highlights the "on" of "one"; "onx" matches nothing, and the highlight goes.
    pressKeys({"ctrl+f"});
    typeText("onx");
    // The first Escape closes the bar and gives the keyboard back to the text, where typing
    // inserts at the old match instead of replacing it.
    pressKeys({"Escape"});
    typeText("Z");
    QTRY_COMPARE_WITH_TIMEOUT(home.noteText("First"), QString("Zone"), shortly);
    QCOMPARE(shownNotesWindow(), window);

    pressKeys({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    // Shown again, the window has no find bar: the keys go on into the text.
    QCOMPARE(showFromTray(icon), window);
    typeText("Y");
    QTRY_COMPARE_WITH_TIMEOUT(home.noteText("First"), QString("ZYone"), shortly);
}

void TestTrayApp::settingsWindowFitsTheScreenAndClosesByKey_data()
{
    QTest::addColumn<QString>("scaleFactor");
    QTest::addColumn<QString>("key");

    QTest::newRow("Escape") << "1"
                            << "Escape";
    // Twice the scale: the window's content is taller than the screen.
    QTest::newRow("Ctrl+W at twice the scale") << "2"
                                               << "ctrl+w";
}

void TestTrayApp::settingsWindowFitsTheScreenAndClosesByKey()
{
    QFETCH(QString, scaleFactor);
    QFETCH(QString, key);
    Home home;
    home.setEnvironment("QT_SCALE_FACTOR", scaleFactor);
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);

    pressKeys({"ctrl+comma"});
    WindowId settings = 0;
    QTRY_VERIFY_WITH_TIMEOUT((settings = shownWindowTitled("Velmora Settings")) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), settings, shortly);
    // Title bar and bottom edge on the screen, clear of the panel.
    const QRect available = workArea();
    QTRY_VERIFY_WITH_TIMEOUT(available.contains(frameGeometry(settings)), shortly);

    pressKeys({key});
    QTRY_COMPARE_WITH_TIMEOUT(shownWindowTitled("Velmora Settings"), WindowId(0), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    QCOMPARE(shownNotesWindow(), window);
}

void TestTrayApp::rightToLeftLanguagesMirrorTheNotesWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mirrored");
    // The layout as it is without mirroring, read the same way.
    QTest::newRow("English") << "en" << false;
    QTest::newRow("Hebrew") << "he" << true;
    QTest::newRow("Arabic") << "ar" << true;
}

// The tab row starts at the right, with the first note's tab, and its "+" and menu buttons sit at
// the left, as in every program of a right-to-left desktop. With TRAY_APP_PICTURES=FOLDER a
// picture of each screen is kept there.
void TestTrayApp::rightToLeftLanguagesMirrorTheNotesWindow()
{
    QFETCH(QString, language);
    QFETCH(bool, mirrored);
    Home home;
    home.putNotes(twoNotes());
    home.setEnvironment("LANGUAGE", language);
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    const QString pictures = qEnvironmentVariable("TRAY_APP_PICTURES");
    if (!pictures.isEmpty())
        runTool("import", {"-window", "root", pictures + "/mirrored-" + language + ".png"});

    // The tab row lies within the window's first 40 pixels. The selected tab, the first note's,
    // stands on a plate a little darker than the window; the buttons are dark strokes on the
    // window itself.
    const QRect client = windowInfo(window)->geometry;
    const int background = notesBackgroundLightness(window);
    const QList<QList<int>> row =
        screenLightness(QRect(client.topLeft(), QSize(client.width(), 40)));
    QVERIFY(!row.isEmpty());
    const auto isPlate = [background](int light) {
        return light > background - 45 && light < background - 15;
    };
    // Columns with at least 10 pixels of plate, above and below a title's letters; columns
    // holding a stroke of a symbol.
    QList<bool> plate(client.width(), false);
    QList<bool> stroke(client.width(), false);
    for (int x = 0; x < client.width(); ++x) {
        int plateHeight = 0;
        for (const QList<int> &line : row) {
            plateHeight += isPlate(line[x]) ? 1 : 0;
            stroke[x] = stroke[x] || (line[x] >= 0 && line[x] < background - 100);
        }
        plate[x] = plateHeight >= 10;
    }
    // The widest stretch of plate is the selected tab's.
    int widestStart = 0;
    int widestWidth = 0;
    for (int x = 0; x < client.width();) {
        int end = x;
        while (end < client.width() && plate[end])
            ++end;
        if (end - x > widestWidth) {
            widestStart = x;
            widestWidth = end - x;
        }
        x = std::max(end, x + 1);
    }
    QVERIFY2(widestWidth >= 60, qPrintable(QString("no selected tab: %1 pixels").arg(widestWidth)));
    const int fromLeft = widestStart;
    const int fromRight = client.width() - (widestStart + widestWidth);
    if (mirrored)
        QVERIFY2(fromRight <= 20 && fromLeft > client.width() / 2,
                 qPrintable(QString("first tab %1 from the left, %2 from the right")
                                .arg(fromLeft)
                                .arg(fromRight)));
    else
        QVERIFY2(fromLeft <= 20 && fromRight > client.width() / 2,
                 qPrintable(QString("first tab %1 from the left, %2 from the right")
                                .arg(fromLeft)
                                .arg(fromRight)));
    // The buttons: strokes and no plate in the last 60 pixels at the other end.
    const int buttonsStart = mirrored ? 0 : client.width() - 60;
    bool buttons = false;
    for (int x = buttonsStart; x < buttonsStart + 60; ++x) {
        QVERIFY2(!plate[x], qPrintable(QString("a tab at %1 where the buttons belong").arg(x)));
        buttons = buttons || stroke[x];
    }
    QVERIFY2(buttons, mirrored ? "no buttons at the left" : "no buttons at the right");
}

void TestTrayApp::maximisingLeavesTheRememberedSizeAlone()
{
    Home home;
    std::optional<Velmora> app(std::in_place, home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    runTool("xdotool", {"windowsize", QString::number(window), "500", "400"});
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(window)->geometry.size(), QSize(500, 400), shortly);
    const QSize userSize = frameGeometry(window).size();
    QTRY_COMPARE_WITH_TIMEOUT(sizeText(home.storedSize()), sizeText(userSize), shortly);

    // Openbox's maximise button, beside its close button, toggles.
    const auto pressMaximise = [window] {
        const QRect frame = frameGeometry(window);
        click(QPoint(frame.right() - 26, frame.top() + 10), 1);
    };
    const auto maximised = [window] {
        return netWmState(window).contains("_NET_WM_STATE_MAXIMIZED_VERT");
    };
    pressMaximise();
    QTRY_COMPARE_WITH_TIMEOUT(frameGeometry(window), workArea(), shortly);
    clickWindow(icon);
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    QCOMPARE(showFromTray(icon), window);
    QTRY_VERIFY_WITH_TIMEOUT(maximised(), shortly);

    pressMaximise();
    QTRY_VERIFY_WITH_TIMEOUT(!maximised(), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(sizeText(frameGeometry(window).size()), sizeText(userSize), shortly);
    // Back under the tray icon, its title bar clear of the panel.
    QTRY_COMPARE_WITH_TIMEOUT(frameGeometry(window).top(), workArea().top(), shortly);
    pressKeys({"ctrl+q"});
    QVERIFY2(app->process().waitForFinished(startUp), qPrintable(stillRunning()));
    QCOMPARE(sizeText(home.storedSize()), sizeText(userSize));
}

void TestTrayApp::newNoteEndsWithTheKeyboardInTheNewNote_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fromTheTrayMenu");

    QTest::newRow("hidden, command line") << "hidden" << false;
    QTest::newRow("hidden, tray menu") << "hidden" << true;
    QTest::newRow("shown, command line") << "shown" << false;
    QTest::newRow("shown without focus, command line") << "unfocused" << false;
    QTest::newRow("shown without focus, tray menu") << "unfocused" << true;
}

// However the window was, New Note shows it on the new note with the keyboard in it, and the window
// is dismissed as a tray click's showing is.
void TestTrayApp::newNoteEndsWithTheKeyboardInTheNewNote()
{
    QFETCH(QString, window);
    QFETCH(bool, fromTheTrayMenu);
    Home home;
    home.putNotes(twoNotes());
    OtherProgram other;
    WindowId otherWindow = 0;
    QTRY_VERIFY_WITH_TIMEOUT((otherWindow = other.window()) != 0, startUp);
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    if (window != "hidden")
        QVERIFY(showFromTray(icon));
    if (window == "unfocused") {
        // Focus moved from the keyboard, which no press outside tells.
        runTool("xdotool", {"windowactivate", QString::number(otherWindow)});
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), otherWindow, shortly);
        QVERIFY(shownNotesWindow());
    }

    if (fromTheTrayMenu) {
        clickWindow(icon, 3);
        QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);
        pressKeys({"Down", "Return"});
    } else {
        const Ended newNote = runToEnd(home, {"--new-note"});
        QVERIFY2(newNote.exitCode == 0, qPrintable(newNote.standardError));
    }
    WindowId notes = 0;
    QTRY_VERIFY_WITH_TIMEOUT((notes = shownNotesWindow()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(title(notes), QString("Untitled"), shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), notes, shortly);
    typeText("milk");
    QTRY_COMPARE_WITH_TIMEOUT(home.noteText("Untitled"), QString("milk"), startUp);

    pressKeys({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    QVERIFY(showFromTray(icon));
    clickWindow(otherWindow);
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
}

// A palette opened while the notes window is hidden: the picked note shows in the notes window,
// with the keyboard in it.
void TestTrayApp::quickSwitcherPickWhileTheWindowIsHiddenShowsTheNote()
{
    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    QVERIFY(awaitTrayIcon());

    const Ended open = runToEnd(home, {"--quick-switcher"});
    QVERIFY2(open.exitCode == 0, qPrintable(open.standardError));
    WindowId palette = 0;
    QTRY_VERIFY_WITH_TIMEOUT((palette = shownQuickSwitcher()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), palette, shortly);
    typeText("second");
    pressKeys({"Return"});
    QTRY_COMPARE_WITH_TIMEOUT(shownQuickSwitcher(), WindowId(0), shortly);
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
    QCOMPARE(title(window), QString("Second"));
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
}

// Started before the panel (as at login), Velmora shows an ordinary window; once a tray comes, the
// window leaves the taskbar and Escape hides it; when the tray goes, the window comes back as an
// ordinary one. The session's tray runs again afterwards.
void TestTrayApp::trayThatComesLaterOrGoesChangesThePresentation()
{
    QVERIFY(stopTray());

    Home home;
    Velmora app(home);
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, startUp);
    QVERIFY(!netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"));

    QVERIFY(startTray());
    QVERIFY(awaitTrayIcon());
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0 &&
                                 netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"),
                             shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    pressKeys({"Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);

    QVERIFY(stopTray());
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, startUp);
    QVERIFY(!netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    QCOMPARE(app.process().state(), QProcess::Running);
    QVERIFY(startTray());
}

void TestTrayApp::everyWayOfQuittingAsksWhileSavesFail_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QString>("way");

    QTest::newRow("no tray, the window's close") << false << "close";
    QTest::newRow("no tray, Ctrl+Q") << false << "ctrl+q";
    QTest::newRow("tray menu's Quit, window hidden") << true << "menu";
    QTest::newRow("tray, Ctrl+Q") << true << "ctrl+q";
}

// While the notes cannot be saved, every way the user quits asks first: Cancel keeps the app and
// its window as they were, "Quit Anyway" ends it.
void TestTrayApp::everyWayOfQuittingAsksWhileSavesFail()
{
    QFETCH(bool, tray);
    QFETCH(QString, way);
    if (!tray)
        QVERIFY(stopTray());
    // The session's tray is back for the tests after this one.
    const auto restoreTray = qScopeGuard([] { (void)startTray(); });

    Home home;
    SmallDisk disk(home.path() + "/data");
    if (!disk.isMounted())
        QSKIP("mounting a small disk needs root");
    Velmora app(home);
    WindowId window = 0;
    if (tray) {
        const WindowId icon = awaitTrayIcon();
        QVERIFY(icon);
        QVERIFY((window = showFromTray(icon)) != 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, startUp);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.notesPath()), shortly);
    // A note longer than the room a full disk may still have in the journal's last block, so
    // that every save of it needs more.
    const QString longText(8192, u'l');
    QVERIFY(putOnClipboard(longText));
    pressKeys({"ctrl+v"});
    QTRY_COMPARE_WITH_TIMEOUT(home.notes().first()["text"].toString(), longText, shortly);
    disk.fill();
    // Quitting saves what is pending first, which fails on the full disk.
    typeText("kept in memory");

    const auto askToQuit = [&] {
        if (way == "close") {
            pressKeys({"alt+F4"});
        } else if (way == "ctrl+q") {
            pressKeys({"ctrl+q"});
        } else {
            pressKeys({"Escape"});
            QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
            clickWindow(trayIcon(), 3);
            QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, shortly);
            pressKeys({"Up", "Return"});
        }
    };
    // The question is a window of ours beside the notes window, and it has the keyboard.
    const auto awaitQuestion = [&window] {
        return QTest::qWaitFor(
            [&window] {
                for (WindowId shown : windowsOfClass("velmora")) {
                    const auto info = windowInfo(shown);
                    if (shown != window && info && info->viewable && hasWmState(shown) &&
                        activeWindow() == shown)
                        return true;
                }
                return false;
            },
            shortly);
    };

    askToQuit();
    QVERIFY(awaitQuestion());
    pressKeys({"Escape"});
    // Cancelled: the keyboard is back in the notes window, or nowhere of ours when it was hidden.
    if (way == "menu")
        QTRY_VERIFY_WITH_TIMEOUT(!windowsOfClass("velmora").contains(activeWindow()), shortly);
    else
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    QCOMPARE(app.process().state(), QProcess::Running);

    askToQuit();
    QVERIFY(awaitQuestion());
    pressKeys({"Return"});
    QVERIFY2(app.process().waitForFinished(startUp), qPrintable(stillRunning()));
    QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.process().exitCode(), 0);
}

namespace {

// xmessage, the keyboard in it.
class FocusedMessage {
public:
    FocusedMessage()
    {
        m_process.start("xmessage", {"-geometry", "+40+560", "Another program has the keyboard"});
    }

    ~FocusedMessage()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Its window once it has the keyboard, or 0.
    WindowId focus() const
    {
        WindowId window = 0;
        (void)QTest::qWaitFor(
            [&window] {
                window =
                    runTool("xdotool", {"search", "--onlyvisible", "--classname", "^xmessage$"})
                        .split('\n', Qt::SkipEmptyParts)
                        .value(0)
                        .toULongLong();
                return window != 0;
            },
            startUp);
        if (!window)
            return 0;
        runTool("xdotool", {"windowactivate", QString::number(window)});
        return QTest::qWaitFor([window] { return activeWindow() == window; }, shortly) ? window : 0;
    }

private:
    QProcess m_process;
};

// Whether a keyboard lock ("Num Lock", "Caps Lock") is on, as the server tells it.
bool lockIsOn(const QString &lock)
{
    return captured(runTool("xset", {"q"}), lock + ":\\s*(\\w+)") == "on";
}

// Writes preferences for the next start: each line "key=value".
void putPreferences(const Home &home, const QStringList &lines)
{
    QDir().mkpath(home.path() + "/config/Velmora");
    QFile file(home.path() + "/config/Velmora/Velmora.conf");
    if (file.open(QIODevice::WriteOnly))
        file.write(("[General]\n" + lines.join('\n') + '\n').toUtf8());
}

// Sets the keyboard layouts (setxkbmap's arguments, "-layout il,us") and makes `group` of them the
// active one.
bool setKeyboard(const QStringList &layouts, int group)
{
    if (QProcess::execute("setxkbmap", layouts) != 0)
        return false;
    return runTool(KEYBOARD_GROUP, {QString::number(group)}).trimmed() == QString::number(group);
}

// The session's own US layout comes back when the returned guard ends.
auto keyboardBackToUs()
{
    return qScopeGuard([] { setKeyboard({"-layout", "us", "-variant", ""}, 0); });
}

// Presses the keys until the notes window shows: after a layout switch the application may not
// have grabbed the keys of the new map yet when the first press comes.
bool pressUntilNotesShow(const QStringList &keys)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        pressKeys(keys);
        if (QTest::qWaitFor([] { return shownNotesWindow() != 0; }, shortly))
            return true;
    }
    return false;
}

} // namespace

void TestTrayApp::globalKeyRunsItsActionFromAnotherProgram_data()
{
    QTest::addColumn<QString>("preference"); // empty: the default keys
    QTest::addColumn<QString>("keys");       // as xdotool presses them
    QTest::addColumn<QString>("lock");       // on while the keys are pressed; empty: none
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("layouts"); // set before the start; empty: the session's US
    QTest::addColumn<int>("group");       // of the layouts, active while the keys are pressed

    QTest::newRow("show or hide, the default keys") << ""
                                                    << "ctrl+alt+n"
                                                    << ""
                                                    << "toggle"
                                                    << "" << 0;
    QTest::newRow("show or hide, Num Lock on") << ""
                                               << "ctrl+alt+n"
                                               << "Num Lock"
                                               << "toggle"
                                               << "" << 0;
    QTest::newRow("show or hide, Caps Lock on") << ""
                                                << "ctrl+alt+n"
                                                << "Caps Lock"
                                                << "toggle"
                                                << "" << 0;
    QTest::newRow("new note") << "shortcutNewNote=Ctrl+Alt+M"
                              << "ctrl+alt+m"
                              << ""
                              << "new-note"
                              << "" << 0;
    QTest::newRow("quick switcher") << "shortcutQuickSwitcher=Ctrl+Shift+F9"
                                    << "ctrl+shift+F9"
                                    << ""
                                    << "quick-switcher"
                                    << "" << 0;
    QTest::newRow("scan") << "shortcutScanText=Ctrl+Alt+S"
                          << "ctrl+alt+s"
                          << ""
                          << "scan"
                          << "" << 0;
    // Layouts as Hebrew and Arabic writers set them, Latin second. The keys are pressed as such a
    // user presses them: the key that has N in the English group (keycode 57), in whichever group
    // is active.
    const auto layoutRow = [](const char *name, const QString &preference, const QString &keys,
                              const QString &lock, const QString &action, const QString &layouts,
                              int group) {
        QTest::newRow(name) << preference << keys << lock << action << layouts << group;
    };
    layoutRow("show or hide, il,us, Hebrew active", "", "ctrl+alt+57", "", "toggle", "il,us", 0);
    layoutRow("show or hide, il,us, English active", "", "ctrl+alt+57", "", "toggle", "il,us", 1);
    layoutRow("show or hide, il,us, Hebrew active, Num Lock on", "", "ctrl+alt+57", "Num Lock",
              "toggle", "il,us", 0);
    layoutRow("show or hide, ara,us, Arabic active", "", "ctrl+alt+57", "", "toggle", "ara,us", 0);
    layoutRow("show or hide, ara,us, English active", "", "ctrl+alt+57", "", "toggle", "ara,us", 1);
    layoutRow("show or hide, us,il, Hebrew active", "", "ctrl+alt+57", "", "toggle", "us,il", 1);
    // M is keycode 58.
    layoutRow("new note, il,us, Hebrew active", "shortcutNewNote=Ctrl+Alt+M", "ctrl+alt+58", "",
              "new-note", "il,us", 0);
    // Keycode 52 is Y in the German group and Z in the English one, and both letters are bound:
    // the active group tells which action the key runs.
    layoutRow("new note, de,us, German active, the key of Y and Z",
              "shortcutShowOrHideNotes=Ctrl+Alt+Z\nshortcutNewNote=Ctrl+Alt+Y", "ctrl+alt+52", "",
              "new-note", "de,us", 0);
    // A German keyboard has "/" on Shift+7 (keycode 16): the grab has Shift.
    layoutRow("scan, a key that needs Shift", "shortcutScanText=Ctrl+Alt+/", "ctrl+alt+shift+16",
              "", "scan", "de", 0);
}

// While another program has the keyboard, a bound key runs its action, and what it shows has the
// keyboard.
void TestTrayApp::globalKeyRunsItsActionFromAnotherProgram()
{
    QFETCH(QString, preference);
    QFETCH(QString, keys);
    QFETCH(QString, lock);
    QFETCH(QString, action);
    QFETCH(QString, layouts);
    QFETCH(int, group);

    auto usAgain = keyboardBackToUs();
    if (!layouts.isEmpty())
        QVERIFY(setKeyboard({"-layout", layouts}, group));
    Home home;
    home.putNotes(twoNotes());
    if (!preference.isEmpty())
        putPreferences(home, {preference});
    FocusedMessage message;
    Velmora app(home);
    QVERIFY(awaitTrayIcon());
    const WindowId other = message.focus();
    QVERIFY(other);

    const QString lockKey = QString(lock).remove(' ').replace("Lock", "_Lock");
    auto lockOff = qScopeGuard([&] {
        if (!lock.isEmpty() && lockIsOn(lock))
            pressKeys({lockKey});
    });
    if (!lock.isEmpty()) {
        pressKeys({lockKey});
        QTRY_VERIFY_WITH_TIMEOUT(lockIsOn(lock), shortly);
    }

    pressKeys({keys});
    if (action == "scan") {
        QTRY_VERIFY_WITH_TIMEOUT(shownPopup() != 0, startUp);
        pressKeys({"Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(shownPopup(), WindowId(0), shortly);
        QCOMPARE(shownNotesWindow(), WindowId(0));
        return;
    }
    if (action == "quick-switcher") {
        WindowId palette = 0;
        QTRY_VERIFY_WITH_TIMEOUT((palette = shownQuickSwitcher()) != 0, shortly);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), palette, shortly);
        return;
    }
    WindowId window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = shownNotesWindow()) != 0, shortly);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    if (action == "new-note") {
        QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Untitled"), shortly);
        return;
    }
    // The keyboard is in the note, ready for typing (in capitals while Caps Lock is on); typed
    // through the US layout, which xdotool types Latin letters with.
    if (layouts.isEmpty()) {
        typeText("milk");
        QTRY_VERIFY_WITH_TIMEOUT(home.noteText("First").contains("milk", Qt::CaseInsensitive),
                                 startUp);
    }
    // The same keys hide it again, while it has the keyboard.
    pressKeys({keys});
    QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
}

// The keyboard map changes while the application runs: from Hebrew with English to English
// alone and back, and to a map that has N on another key (Dvorak). The key works after each.
void TestTrayApp::globalKeyKeepsWorkingAcrossLayoutSwitches()
{
    auto usAgain = keyboardBackToUs();
    QVERIFY(setKeyboard({"-layout", "il,us"}, 0));
    Home home;
    home.putNotes(twoNotes());
    FocusedMessage message;
    Velmora app(home);
    QVERIFY(awaitTrayIcon());
    QVERIFY(message.focus());

    const struct {
        QStringList layouts;
        int group;
        QString keys;
    } steps[] = {
        {{"-layout", "il,us"}, 0, "ctrl+alt+57"},
        {{"-layout", "us"}, 0, "ctrl+alt+n"},
        {{"-layout", "il,us"}, 0, "ctrl+alt+57"},
        {{"-layout", "il,us"}, 1, "ctrl+alt+57"},
        // xdotool presses the key that has N in this map.
        {{"-layout", "us", "-variant", "dvorak"}, 0, "ctrl+alt+n"},
    };
    for (const auto &step : steps) {
        const QString where = step.layouts.join(' ') + ", group " + QString::number(step.group);
        QVERIFY2(setKeyboard(step.layouts, step.group), qPrintable(where));
        QVERIFY2(pressUntilNotesShow({step.keys}), qPrintable(where));
        pressKeys({step.keys});
        QTRY_COMPARE_WITH_TIMEOUT(shownNotesWindow(), WindowId(0), shortly);
    }
}

// Another program grabbed the keys first: Velmora says so and keeps none of its grabs, so that the
// keys stay the other program's.
void TestTrayApp::globalKeyHeldByAnotherProgramIsReportedAsTaken()
{
    QProcess grabber;
    // "n" with Control and Mod1 (Alt): the default keys of Show or Hide Notes.
    grabber.start(KEY_GRABBER, {"110", "12"});
    QVERIFY(grabber.waitForReadyRead(startUp));
    QCOMPARE(grabber.readLine().trimmed(), QByteArray("grabbed"));
    auto endGrabber = qScopeGuard([&grabber] {
        grabber.kill();
        grabber.waitForFinished(5000);
    });

    Home home;
    QProcess app;
    app.setProcessEnvironment(home.environment());
    app.start(VELMORA_APP, {});
    auto endApp = qScopeGuard([&app] {
        app.kill();
        app.waitForFinished(5000);
    });
    QVERIFY(awaitTrayIcon());
    QString said;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (said += QString::fromLocal8Bit(app.readAllStandardError()))
            .contains("velmora: Ctrl+Alt+N (Show or Hide Notes) is taken by another program"),
        qPrintable(said), startUp);

    // With Num Lock on the keys are the other program's too: none of Velmora's grabs stayed.
    pressKeys({"Num_Lock"});
    auto lockOff = qScopeGuard([] {
        if (lockIsOn("Num Lock"))
            pressKeys({"Num_Lock"});
    });
    QTRY_VERIFY_WITH_TIMEOUT(lockIsOn("Num Lock"), shortly);
    pressKeys({"ctrl+alt+n"});
    QTest::qWait(500);
    QCOMPARE(shownNotesWindow(), WindowId(0));
}

// Ctrl+C stored for Show or Hide Notes (by hand, or before such keys were refused): the
// application grabs nothing, so copying stays every program's and another program can have it.
void TestTrayApp::storedEditingKeyIsLeftToEveryProgram()
{
    Home home;
    putPreferences(home, {"shortcutShowOrHideNotes=Ctrl+C"});
    Velmora app(home);
    // The keys are bound before the tray icon can be embedded.
    QVERIFY(awaitTrayIcon());

    QProcess grabber;
    // "c" with Control.
    grabber.start(KEY_GRABBER, {"99", "4"});
    auto endGrabber = qScopeGuard([&grabber] {
        grabber.kill();
        grabber.waitForFinished(5000);
    });
    QVERIFY(grabber.waitForReadyRead(startUp));
    QCOMPARE(grabber.readLine().trimmed(), QByteArray("grabbed"));
}

void TestTrayApp::commandKeysRunWhateverKeyboardGroupIsActive_data()
{
    QTest::addColumn<QString>("layouts");
    // Pressed by their keycodes, so that each is the physical key: Q is 24, whatever it gives.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("effect");

    // With the Hebrew group active, the Q key gives "/", the W key "'", and Qt finds no comma
    // for the comma key, since the Hebrew group has it on another key.
    QTest::newRow("Hebrew: Ctrl+Q") << "il,us"
                                    << "ctrl+24"
                                    << "quits";
    QTest::newRow("Hebrew: Ctrl+T") << "il,us"
                                    << "ctrl+28"
                                    << "new note";
    QTest::newRow("Hebrew: Ctrl+K") << "il,us"
                                    << "ctrl+45"
                                    << "quick switcher";
    QTest::newRow("Hebrew: Ctrl+F") << "il,us"
                                    << "ctrl+41"
                                    << "find bar";
    QTest::newRow("Hebrew: Ctrl+Shift+S") << "il,us"
                                          << "ctrl+shift+39"
                                          << "save dialog";
    QTest::newRow("Hebrew: Ctrl+comma") << "il,us"
                                        << "ctrl+59"
                                        << "settings";
    QTest::newRow("Hebrew: Ctrl+W in Settings") << "il,us"
                                                << "ctrl+25"
                                                << "closes settings";
    QTest::newRow("Hebrew: Ctrl+Tab") << "il,us"
                                      << "ctrl+23"
                                      << "other note";
    QTest::newRow("Hebrew: Ctrl+Shift+Tab") << "il,us"
                                            << "ctrl+shift+23"
                                            << "other note";
    QTest::newRow("Hebrew: Ctrl+Page Down") << "il,us"
                                            << "ctrl+117"
                                            << "other note";
    QTest::newRow("Hebrew: Ctrl+Page Up") << "il,us"
                                          << "ctrl+112"
                                          << "other note";
    QTest::newRow("Hebrew: Ctrl+Shift+L") << "il,us"
                                          << "ctrl+shift+46"
                                          << "ltr";
    QTest::newRow("Hebrew: Ctrl+Shift+R") << "il,us"
                                          << "ctrl+shift+27"
                                          << "rtl";
    // The T key alone types aleph.
    QTest::newRow("Hebrew: typing") << "il,us"
                                    << "28"
                                    << "types aleph";
    // With the Arabic group active, Shift and the L key give "/".
    QTest::newRow("Arabic: Ctrl+Shift+L") << "ara,us"
                                          << "ctrl+shift+46"
                                          << "ltr";
}

// Each command key runs its command in the notes window while a keyboard group without Latin
// letters is active, by the key's place on the keyboard, as the Latin group has it; a key without
// Ctrl still types the active group's letter. The keyboard map changes while the application runs,
// after a command key of the map before.
void TestTrayApp::commandKeysRunWhateverKeyboardGroupIsActive()
{
    QFETCH(QString, layouts);
    QFETCH(QString, keys);
    QFETCH(QString, effect);

    Home home;
    home.putNotes(twoNotes());
    Velmora app(home);
    const WindowId icon = awaitTrayIcon();
    QVERIFY(icon);
    const WindowId window = showFromTray(icon);
    QVERIFY(window);
    pressKeys({"ctrl+Tab"});
    QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Second"), shortly);

    if (effect == "closes settings") {
        pressKeys({"ctrl+comma"});
        WindowId settings = 0;
        QTRY_VERIFY_WITH_TIMEOUT((settings = shownWindowTitled("Velmora Settings")) != 0, shortly);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), settings, shortly);
    }

    // A new map starts in its first group: the Hebrew or Arabic one.
    const auto backToUs = keyboardBackToUs();
    QVERIFY(setKeyboard({"-layout", layouts}, 0));
    pressKeys({keys});

    const QChar aleph(0x05D0);
    const QChar tet(0x05D8);
    if (effect == "quits") {
        QVERIFY2(app.process().waitForFinished(startUp), qPrintable(stillRunning()));
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.process().exitCode(), 0);
    } else if (effect == "new note") {
        QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("Untitled"), shortly);
    } else if (effect == "quick switcher") {
        QTRY_VERIFY_WITH_TIMEOUT(shownQuickSwitcher() != 0, shortly);
    } else if (effect == "find bar") {
        // Aleph (the T key) goes into the find field; after Escape closes the bar, tet (the Y key)
        // goes into the note. Without the bar both would be the note's, and Escape would hide the
        // window.
        pressKeys({"28", "Escape", "29"});
        QTRY_VERIFY_WITH_TIMEOUT(home.noteText("Second").contains(tet), startUp);
        QVERIFY(!home.noteText("Second").contains(aleph));
        QCOMPARE(shownNotesWindow(), window);
    } else if (effect == "save dialog") {
        QTRY_VERIFY_WITH_TIMEOUT(shownDialog() != 0, shortly);
    } else if (effect == "settings") {
        QTRY_VERIFY_WITH_TIMEOUT(shownWindowTitled("Velmora Settings") != 0, shortly);
    } else if (effect == "closes settings") {
        QTRY_COMPARE_WITH_TIMEOUT(shownWindowTitled("Velmora Settings"), WindowId(0), shortly);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, shortly);
    } else if (effect == "other note") {
        QTRY_COMPARE_WITH_TIMEOUT(title(window), QString("First"), shortly);
    } else if (effect == "ltr" || effect == "rtl") {
        QTRY_COMPARE_WITH_TIMEOUT(home.notes().at(1)["direction"].toString(), effect, startUp);
    } else if (effect == "types aleph") {
        QTRY_COMPARE_WITH_TIMEOUT(home.noteText("Second"), aleph + QString("two"), startUp);
    } else {
        QFAIL(qPrintable("no such effect: " + effect));
    }
}

QTEST_GUILESS_MAIN(TestTrayApp)
#include "tst_TrayApp.moc"
