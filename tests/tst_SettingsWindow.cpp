/*
 * Drives the settings window through SettingsWindowController::show and checks its widgets as a
 * user meets them: the single shared window, the size and theme pickers bound to Settings, the
 * About card with an optional Updater, the window's fixed height and frame fitting, and the
 * Shortcuts card's recorders and status labels. Helpers open the window and wait until it is
 * exposed, click picker segments by their rectangles, and measure pixels of grabbed images.
 * FakeShortcuts stands in for GlobalShortcuts, so a test chooses the path and each binding and can
 * emit bindingsChanged at any moment. cleanup closes any window a test leaves open and waits until
 * the shared controller is gone, so each test starts with no window.
 */
#include "AppIcon.h"
#include "CommandTable.h"
#include "DesktopFacts.h"
#include "GlobalShortcuts.h"
#include "LaunchedApp.h"
#include "LinkButton.h"
#include "SegmentedPicker.h"
#include "SettingsCard.h"
#include "SettingsView.h"
#include "SettingsWindowController.h"
#include "ShortcutRecorder.h"
#include "Updater.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The settings window with its real widgets, opened as the application opens it.
class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void oneWindowAtATimeAndANewOneAfterClosing();
    void pickersSetTheSettingsAndFollowThem();
    void largeResizesTheShownNotesWindow();
    void themeReachesEveryOpenWindowAtOnce();
    void aboutCardHasTheUpdateButtonOnlyWithAnUpdater_data();
    void aboutCardHasTheUpdateButtonOnlyWithAnUpdater();
    void appIconComesFromTheIconThemeFirst();
    void windowIsAsTallAsItsContent_data();
    void windowIsAsTallAsItsContent();
    void longWordsOfALanguageStayInTheWindow_data();
    void longWordsOfALanguageStayInTheWindow();
    void linkLeadsWithItsSymbolInEitherDirection_data();
    void linkLeadsWithItsSymbolInEitherDirection();
    void fittedFrame_data();
    void fittedFrame();
    void segmentsPadTheirLabelsAlike_data();
    void segmentsPadTheirLabelsAlike();
    void recorderRecordsClearsAndCancels_data();
    void recorderRecordsClearsAndCancels();
    void recordingRunsNoApplicationKey();
    void storedKeysTheRuleRefusesAreShownWithTheReason_data();
    void storedKeysTheRuleRefusesAreShownWithTheReason();
    void statusSaysWhatBecameOfTheKeys_data();
    void statusSaysWhatBecameOfTheKeys();
    void withoutAWayToBindKeysTheCardNamesTheCommands_data();
    void withoutAWayToBindKeysTheCardNamesTheCommands();
    void shortcutsCardFollowsAPortalThatComesAndGoes();
    void thisDesktopCardShowsTheDesktopCheck();
};

namespace {

// Returns null if no shared controller exists after show or if its window is never exposed, so
// callers QVERIFY the result before using it; the optional services go straight to show.
SettingsView *openSettings(Settings &settings, Updater *updater = nullptr,
                           GlobalShortcuts *shortcuts = nullptr, DesktopFacts *facts = nullptr)
{
    SettingsWindowController::show(settings, updater, shortcuts, facts);
    SettingsWindowController *controller = SettingsWindowController::shared();
    if (!controller || !QTest::qWaitForWindowExposed(controller->window()))
        return nullptr;
    return controller->view();
}

void choose(SegmentedPicker *picker, int index)
{
    // Clicks the centre of the segment's rectangle, so the picker's own hit testing chooses the
    // segment rather than the test setting the index.
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(index).center());
}

QList<QWidget *> shownSettingsWindows()
{
    QList<QWidget *> windows;
    // Only visible top-level widgets named settingsWindow count, so a window that is closed but
    // not yet deleted is left out.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "settingsWindow" && widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

// How light the widget is drawn a few pixels inside its lower left corner, on its background.
int backgroundLightness(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    // Samples 4 pixels in from the left edge and 4 above the bottom; QColor lightness runs from 0
    // to 255, and the theme tests take above 180 as light and below 80 as dark.
    return image.pixelColor(4, image.height() - 4).lightness();
}

// An updater of version 0.9 whose check program is not there: a check fails at once.
std::unique_ptr<Updater> failingUpdater(const TestHome &home)
{
    // The parsed version 0.9 is what the About card shows as v0.9, and the program path under the
    // home does not exist, which makes every check fail.
    return std::make_unique<Updater>(home.path() + "/missing", QUrl("https://example.org"),
                                     *VersionNumber::parse(u"0.9"), home.preferences());
}

// Global keys as a test sets them: the path and each binding as told; what was asked is kept.
class FakeShortcuts : public GlobalShortcuts {
public:
    // Starts with the given path and no bindings; bind only stores the keys it is given.
    explicit FakeShortcuts(Path path)
        : m_path(path)
    {}

    Path path() const override { return m_path; }
    void bind(const Keys &keys) override { m_keys = keys; }
    // For an action with no stored binding, QMap::value returns a default-constructed Binding.
    Binding binding(LaunchAction action) const override { return m_bindings.value(action); }
    // Each call is appended in order, so a test can check that recording suspended the keys (true)
    // and that ending it resumed them (false).
    void setSuspended(bool suspended) override { m_suspensions.append(suspended); }

    // Emits bindingsChanged as a real change of path would, and an open view follows it by adding
    // or removing its recorders.
    void setPath(Path path)
    {
        m_path = path;
        emit bindingsChanged();
    }
    // Inserting replaces any earlier binding for the action; the signal then lets the view update
    // its status label without reopening the window.
    void setBinding(LaunchAction action, Binding binding)
    {
        m_bindings.insert(action, binding);
        emit bindingsChanged();
    }
    QList<bool> suspensions() const { return m_suspensions; }

private:
    Path m_path;
    Keys m_keys;
    QMap<LaunchAction, Binding> m_bindings;
    QList<bool> m_suspensions;
};

// One key press for QTest::keyClick: the key and the modifiers held with it.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Registering these types lets QTest data columns and QFETCH hold them.
Q_DECLARE_METATYPE(QList<KeyPress>)
Q_DECLARE_METATYPE(LaunchAction)

void TestSettingsWindow::cleanup()
{
    // QTRY_VERIFY keeps the event loop running until the controller is gone, so the next test's
    // show builds a fresh window.
    if (SettingsWindowController *controller = SettingsWindowController::shared()) {
        controller->window()->close();
        QTRY_VERIFY(!SettingsWindowController::shared());
    }
}

void TestSettingsWindow::oneWindowAtATimeAndANewOneAfterClosing()
{
    TestHome home;
    Settings settings(home.preferences());
    QVERIFY(openSettings(settings));
    // The QPointer becomes null once the window is deleted, which the closing step below waits
    // for.
    QPointer<QWidget> first = SettingsWindowController::shared()->window();
    QCOMPARE(first->windowTitle(), QString("Velmora Settings"));
    // 380 is the window's width; equal minimum and maximum sizes mean it cannot be resized, and no
    // minimise or maximise button is offered.
    QCOMPARE(first->width(), 380);
    QCOMPARE(first->minimumSize(), first->maximumSize());
    QCOMPARE(first->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
             Qt::WindowFlags());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred before the window manager's frame is known: off by a frame's width at most.
    QVERIFY((first->frameGeometry().center() - screen.center()).manhattanLength() <= 8);

    // A second show while the first window is open must reuse it: the same widget, and only one
    // visible settings window.
    QVERIFY(openSettings(settings));
    QCOMPARE(SettingsWindowController::shared()->window(), first.data());
    QCOMPARE(shownSettingsWindows(), QList<QWidget *>{first});

    // Closing releases the window; the next show builds another one.
    first->close();
    // The controller is released as soon as the window closes, but the widget is deleted later, so
    // only the second check needs polling.
    QVERIFY(!SettingsWindowController::shared());
    QTRY_VERIFY(!first);
    QVERIFY(openSettings(settings));
    QCOMPARE(shownSettingsWindows().size(), 1);
}

void TestSettingsWindow::pickersSetTheSettingsAndFollowThem()
{
    TestHome home;
    Settings settings(home.preferences());
    settings.setDefaultWindowSize(WindowSizePreset::Small);
    SettingsView *view = openSettings(settings);
    QVERIFY(view);
    SegmentedPicker *size = view->sizePicker();
    SegmentedPicker *theme = view->themePicker();
    // Size index 0 is Small, set before opening; theme index 0 is System, the default, in the same
    // order as the raw values.
    QCOMPARE(size->currentIndex(), 0);
    QCOMPARE(theme->currentIndex(), 0);

    // Theme segment 2 is Dark, stored as "dark"; the Left arrow then moves one segment back, to
    // Light.
    choose(theme, 2);
    QCOMPARE(settings.theme(), AppTheme::Dark);
    QCOMPARE(home.preferences().string(PreferenceKey::AppTheme), QString("dark"));
    QTest::keyClick(theme, Qt::Key_Left);
    QCOMPARE(settings.theme(), AppTheme::Light);
    // Size segment 3 is the last size, ExtraLarge, stored as "extraLarge".
    choose(size, 3);
    QCOMPARE(settings.defaultWindowSize(), WindowSizePreset::ExtraLarge);
    QCOMPARE(home.preferences().string(PreferenceKey::DefaultWindowSize), QString("extraLarge"));

    // Changed elsewhere, the settings move the pickers.
    settings.setTheme(AppTheme::System);
    settings.setDefaultWindowSize(WindowSizePreset::Medium);
    QCOMPARE(theme->currentIndex(), 0);
    QCOMPARE(size->currentIndex(), 1);
}

void TestSettingsWindow::largeResizesTheShownNotesWindow()
{
    TestHome home;
    LaunchedApp app(home);
    // The notes window opens at 420 by 340 for the default size; choosing size segment 2 (Large)
    // must resize it to 560 by 440 while it stays shown and keeps its top edge.
    QWidget *notes = app.delegate.windowController().window();
    app.delegate.newNote();
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    QTRY_COMPARE(notes->frameGeometry().size(), QSize(420, 340));
    const int top = notes->frameGeometry().top();

    // The settings window is opened through the application's OpenSettings command, as the
    // application itself opens it, not through openSettings.
    app.delegate.commands().action(CommandTable::Command::OpenSettings)->trigger();
    SettingsWindowController *settingsWindow = SettingsWindowController::shared();
    QVERIFY(settingsWindow);
    QVERIFY(QTest::qWaitForWindowExposed(settingsWindow->window()));
    choose(settingsWindow->view()->sizePicker(), 2);
    QTRY_COMPARE(notes->frameGeometry().size(), QSize(560, 440));
    QCOMPARE(notes->frameGeometry().top(), top);
    QVERIFY(notes->isVisible());
}

void TestSettingsWindow::themeReachesEveryOpenWindowAtOnce()
{
    TestHome home;
    LaunchedApp app(home);
    QWidget *notes = app.delegate.windowController().window();
    app.delegate.newNote();
    SettingsView *view = openSettings(app.settings);
    QVERIFY(view);
    QWidget *settingsWindow = view->window();
    // With the System theme both windows start light here, and they must turn dark and back
    // together; QTRY gives the repaint time in the event loop.
    QVERIFY(backgroundLightness(notes) > 180);
    QVERIFY(backgroundLightness(settingsWindow) > 180);

    choose(view->themePicker(), 2);
    QTRY_VERIFY(backgroundLightness(notes) < 80);
    QTRY_VERIFY(backgroundLightness(settingsWindow) < 80);

    choose(view->themePicker(), 0);
    QTRY_VERIFY(backgroundLightness(notes) > 180);
    QTRY_VERIFY(backgroundLightness(settingsWindow) > 180);
}

void TestSettingsWindow::aboutCardHasTheUpdateButtonOnlyWithAnUpdater_data()
{
    QTest::addColumn<bool>("withUpdater");

    QTest::newRow("updater") << true;
    QTest::newRow("no updater") << false;
}

void TestSettingsWindow::aboutCardHasTheUpdateButtonOnlyWithAnUpdater()
{
    QFETCH(bool, withUpdater);
    TestHome home;
    Settings settings(home.preferences());
    // Without an updater the About card must have no update button at all, not just a hidden one.
    const std::unique_ptr<Updater> updater = withUpdater ? failingUpdater(home) : nullptr;
    SettingsView *view = openSettings(settings, updater.get());
    QVERIFY(view);
    QCOMPARE(view->findChild<QLabel *>("appVersion")->text(), QString("v0.9"));
    const QLabel *icon = view->findChild<QLabel *>("appIcon");
    // The icon label is 44 by 44, and the button must sit below the icon's bottom edge once both
    // are mapped into the view's coordinates.
    QCOMPARE(icon->size(), QSize(44, 44));
    QVERIFY(view->findChild<LinkButton *>("projectLink")->isVisible());

    LinkButton *button = view->findChild<LinkButton *>("checkForUpdatesButton");
    QCOMPARE(button != nullptr, withUpdater);
    if (!button)
        return;
    QCOMPARE(button->text(), QString("Check for Updates"));
    QVERIFY(button->isVisible());
    QVERIFY(button->mapTo(view, QPoint()).y() > icon->mapTo(view, QPoint(0, 44)).y());
    // The click starts a check that fails because the program is missing; the single outcome must
    // be marked as started by the user and be of kind Failed.
    QSignalSpy finished(updater.get(), &Updater::checkFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(finished.size(), 1);
    const auto outcome = finished.first().first().value<Updater::Outcome>();
    QVERIFY(outcome.userInitiated);
    QCOMPARE(outcome.kind, Updater::Outcome::Kind::Failed);
}

void TestSettingsWindow::appIconComesFromTheIconThemeFirst()
{
    // Builds a minimal icon theme in a temporary directory: an index.theme with one fixed 48-pixel
    // directory of application icons.
    QTemporaryDir themes;
    const QString theme = themes.path() + "/test";
    QDir().mkpath(theme + "/48x48/apps");
    QFile index(theme + "/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=test\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("test");

    const auto centre = [](const QIcon &icon) {
        // Renders at 44 by 44 with a device pixel ratio of 1 and samples the centre pixel, so
        // icons are compared by colour regardless of screen scaling.
        return icon.pixmap(QSize(44, 44), 1.0).toImage().pixelColor(22, 22);
    };
    // The theme has no icon of the application's: the one built in.
    const QIcon bundled = loadedAppIcon();
    QVERIFY(!bundled.isNull());
    // The centre pixel of the built-in 44-pixel resource is the reference for the rendered icon.
    QCOMPARE(centre(bundled), QImage(":/icons/velmora-44.png").pixelColor(22, 22));

    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The file is named after the application id, so the theme now has the application's icon; the
    // search paths are set again after writing it, and the red icon must then win over the
    // built-in one.
    QVERIFY(red.save(theme + "/48x48/apps/" VELMORA_APP_ID ".png"));
    QIcon::setThemeSearchPaths({themes.path()});
    QCOMPARE(centre(loadedAppIcon()), QColor(Qt::red));
}

void TestSettingsWindow::windowIsAsTallAsItsContent_data()
{
    QTest::addColumn<bool>("withUpdater");

    QTest::newRow("updater") << true;
    QTest::newRow("no updater") << false;
}

void TestSettingsWindow::windowIsAsTallAsItsContent()
{
    QFETCH(bool, withUpdater);
    TestHome home;
    Settings settings(home.preferences());
    const std::unique_ptr<Updater> updater = withUpdater ? failingUpdater(home) : nullptr;
    // Found before the window opens, so that no line of its card comes or goes meanwhile.
    DesktopFacts facts;
    QTRY_VERIFY(facts.isSettled());
    SettingsView *view = openSettings(settings, updater.get(), nullptr, &facts);
    QVERIFY(view);
    QWidget *window = view->window();
    // Equal minimum and maximum sizes mean the height is fixed to the content, not just a starting
    // size.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // Under the last card: the spacer and the padding, 16 each, and nothing else.
    // Window, Appearance, This Desktop and About: no Shortcuts card without global keys.
    const QList<SettingsCard *> cards = view->findChildren<SettingsCard *>();
    QCOMPARE(cards.size(), 4);
    const int lastCardBottom = cards.last()->mapTo(window, QPoint(0, cards.last()->height())).y();
    QCOMPARE(window->height() - lastCardBottom, 32);
    // A scroll bar maximum of 0 means nothing is hidden below, so all of the content fits in the
    // window.
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
}

namespace {

// Words of a language by their English source.
using Words = QHash<QString, QString>;

// The words of another language, for the strings it knows; the others stay English.
class WordsOf : public QTranslator {
public:
    explicit WordsOf(Words words)
        : m_words(std::move(words))
    {}

    // Reporting that it is not empty keeps this translator in use even though it has no loaded
    // file.
    bool isEmpty() const override { return false; }
    // A source string missing from the table yields a null QString, which QCoreApplication treats
    // as no translation, so the English text stays.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return m_words.value(QString::fromUtf8(source));
    }

private:
    Words m_words;
};

} // namespace

void TestSettingsWindow::longWordsOfALanguageStayInTheWindow_data()
{
    QTest::addColumn<Words>("words");
    // Each row gives longer words for the widest labels: the shortcut action names, the size and
    // theme segment labels, and the modifier names.
    QTest::newRow("German") << Words{{"Show or Hide Notes", "Notizen anzeigen oder ausblenden"},
                                     {"Scan Text from Screen", "Text vom Bildschirm erfassen"},
                                     {"Medium", "Mittelgroß"},
                                     {"Extra Large", "Übergroß"},
                                     {"System", "Systemvorgabe"},
                                     {"Ctrl", "Strg"},
                                     {"Shift", "Umschalt"}};
    QTest::newRow("Russian") << Words{{"Show or Hide Notes", "Показать или скрыть заметки"},
                                      {"Quick Switcher", "Быстрый переход между заметками"},
                                      {"Scan Text from Screen", "Распознать текст с экрана"},
                                      {"Extra Large", "Очень большой"},
                                      {"System", "Как в системе"}};
}

// No card grows wider than the window for a language that names things in longer words.
void TestSettingsWindow::longWordsOfALanguageStayInTheWindow()
{
    QFETCH(Words, words);
    WordsOf language(words);
    // The translator is installed before the window opens, so every label is built in this
    // language; the scope guard removes it when the test returns, whether or not a check failed.
    QCoreApplication::installTranslator(&language);
    const auto english =
        qScopeGuard([&language] { QCoreApplication::removeTranslator(&language); });
    TestHome home;
    Settings settings(home.preferences());
    // A fake with the X grabs path makes the Shortcuts card show its recorders and action names,
    // which are among the widest lines to fit.
    FakeShortcuts shortcuts(GlobalShortcuts::Path::XGrabs);
    DesktopFacts facts;
    QTRY_VERIFY(facts.isSettled());
    SettingsView *view = openSettings(settings, nullptr, &shortcuts, &facts);
    QVERIFY(view);
    // First the content widget as a whole, then every card, must lie within the viewport's width.
    QVERIFY2(view->widget()->width() <= view->viewport()->width(),
             qPrintable(QString("content %1 wide in a window %2 wide")
                            .arg(view->widget()->width())
                            .arg(view->viewport()->width())));
    for (SettingsCard *card : view->findChildren<SettingsCard *>()) {
        const QRect shown(card->mapTo(view->viewport(), QPoint()), card->size());
        QVERIFY2(shown.left() >= 0 && shown.right() < view->viewport()->width(),
                 qPrintable(QString("a card at %1 to %2 in a window %3 wide")
                                .arg(shown.left())
                                .arg(shown.right())
                                .arg(view->viewport()->width())));
    }
}

void TestSettingsWindow::linkLeadsWithItsSymbolInEitherDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The symbol comes first where the interface's lines start: the gap between it and the text, the
// widest gap of the drawing, lies on that side.
void TestSettingsWindow::linkLeadsWithItsSymbolInEitherDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    LinkButton link(SymbolButton::Symbol::CircularArrows, "Check for Updates", 12);
    // The link is drawn alone, at its size hint, in the direction under test.
    link.setLayoutDirection(direction);
    link.resize(link.sizeHint());
    const QImage drawn = link.grab().toImage();
    // The top-left pixel is taken as the background; a column has ink if any of its pixels differs
    // from the background's grey level by more than 40.
    const QRgb background = drawn.pixel(0, 0);
    QList<bool> ink(drawn.width(), false);
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y)
            ink[x] = ink[x] || qAbs(qGray(drawn.pixel(x, y)) - qGray(background)) > 40;
    }
    const qsizetype first = ink.indexOf(true);
    const qsizetype last = ink.lastIndexOf(true);
    QVERIFY(first >= 0);
    qsizetype gapStart = 0;
    qsizetype gapWidth = 0;
    // Looks between the first and last inked columns for the widest run of blank columns; x moves
    // on by at least one column each pass, so an inked column cannot stall the loop.
    for (qsizetype x = first; x <= last;) {
        qsizetype end = x;
        while (end <= last && !ink[end])
            ++end;
        if (end - x > gapWidth) {
            gapStart = x;
            gapWidth = end - x;
        }
        x = std::max(end, x + 1);
    }
    // For example, a symbol in columns 2 to 13, blank columns 14 to 19 and text from column 20
    // give a gap that starts at 14, is 6 wide and is centred at 17, well inside the first third.
    const qsizetype gapCentre = gapStart + gapWidth / 2;
    if (direction == Qt::LeftToRight)
        QVERIFY2(gapCentre < drawn.width() / 3, qPrintable(QString::number(gapCentre)));
    else
        QVERIFY2(gapCentre > drawn.width() * 2 / 3, qPrintable(QString::number(gapCentre)));
}

void TestSettingsWindow::fittedFrame_data()
{
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<QRect>("available");
    // A missing top-left point means the window has no position yet and is centred; otherwise the
    // frame is moved only as far as it takes to lie on the available area.
    QTest::addColumn<std::optional<QPoint>>("frameTopLeft");
    QTest::addColumn<QRect>("frame");

    // Openbox's frame: a title bar 21 high and a border of 1.
    const QRect panelOnTop(0, 24, 1280, 776);
    // Width 380 plus 1 on each side gives 382, and height 480 plus 21 plus 1 gives 502; centred in
    // 1280 by 776 from y 24, that is x (1280 - 382) / 2 = 449 and y 24 + (776 - 502) / 2 = 161.
    QTest::newRow("fits, centred")
        << 480 << panelOnTop << std::optional<QPoint>() << QRect(449, 161, 382, 502);
    // 502 is taller than the 388 available, so the frame is cut to 388 and starts at the top, y
    // 12, while x is still centred: (640 - 382) / 2 = 129.
    QTest::newRow("taller than the screen at twice the scale")
        << 480 << QRect(0, 12, 640, 388) << std::optional<QPoint>() << QRect(129, 12, 382, 388);
    // A frame 322 high at y 600 would end at 922, below the available bottom at 800, so it moves
    // up to 800 - 322 = 478 and keeps x 100.
    QTest::newRow("off the bottom edge")
        << 300 << panelOnTop << std::optional(QPoint(100, 600)) << QRect(100, 478, 382, 322);
    QTest::newRow("above the panel and left of the screen")
        << 300 << panelOnTop << std::optional(QPoint(-50, 0)) << QRect(0, 24, 382, 322);
    // A frame 382 wide cannot fit in 300, so it is kept at the left edge, x 0, while y is centred:
    // (500 - 322) / 2 = 89.
    QTest::newRow("a screen narrower than the window")
        << 300 << QRect(0, 0, 300, 500) << std::optional<QPoint>() << QRect(0, 89, 382, 322);
}

void TestSettingsWindow::fittedFrame()
{
    QFETCH(int, contentHeight);
    QFETCH(QRect, available);
    QFETCH(std::optional<QPoint>, frameTopLeft);
    QFETCH(QRect, frame);
    QCOMPARE(SettingsWindowController::fittedFrame(contentHeight, QMargins(1, 21, 1, 1), available,
                                                   frameTopLeft),
             frame);
}

void TestSettingsWindow::segmentsPadTheirLabelsAlike_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("count");

    // The first column holds each picker's object name, as findChild looks it up, and the second
    // how many segments the picker has.
    QTest::newRow("size") << "sizePicker" << 4;
    QTest::newRow("theme") << "themePicker" << 3;
}

// Measured on the picker as drawn: the room between each label's ink and its segment's edges.
void TestSettingsWindow::segmentsPadTheirLabelsAlike()
{
    QFETCH(QString, picker);
    QFETCH(int, count);
    TestHome home;
    Settings settings(home.preferences());
    SettingsView *view = openSettings(settings);
    QVERIFY(view);
    auto *segments = view->findChild<SegmentedPicker *>(picker);
    QVERIFY(segments);
    // Grabbed images are in device pixels, so positions are scaled by the ratio to scan and
    // divided by it again before they are compared with segmentRect.
    const QImage drawn = segments->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const int middle = drawn.height() / 2;

    QList<int> gaps;
    QStringList shown;
    for (int i = 0; i < count; ++i) {
        const QRect segment = segments->segmentRect(i);
        // Ink: the label's dark pixels, well away from the dividers at the segment's edges.
        int first = -1;
        int last = -1;
        // Columns start 3 logical pixels inside the segment's left edge and stop 2 inside its
        // right, rows span 6 either side of the middle, and a pixel with lightness under 110
        // counts as label ink.
        for (int x = qCeil((segment.left() + 3) * ratio); x < (segment.right() - 2) * ratio; ++x) {
            for (int y = int(middle - 6 * ratio); y <= int(middle + 6 * ratio); ++y) {
                if (drawn.pixelColor(x, y).lightness() < 110) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        QVERIFY2(first >= 0, qPrintable(QString("segment %1 shows no label").arg(i)));
        // The room on each side is in logical pixels: from the segment's left edge to the first
        // ink, and from the last ink to the segment's right edge.
        const int left = qRound(first / ratio) - segment.left();
        const int right = segment.right() - qRound(last / ratio);
        gaps << left << right;
        shown << QString("%1|%2").arg(left).arg(right);
    }
    // Across all segments the padding may differ by at most 3 pixels, and no side may have less
    // than 10.
    const auto [fewest, most] = std::minmax_element(gaps.cbegin(), gaps.cend());
    QVERIFY2(*most - *fewest <= 3,
             qPrintable("room left|right of each label: " + shown.join(", ")));
    QVERIFY2(*fewest >= 10, qPrintable("room left|right of each label: " + shown.join(", ")));
}

void TestSettingsWindow::recorderRecordsClearsAndCancels_data()
{
    QTest::addColumn<LaunchAction>("action");
    QTest::addColumn<QList<KeyPress>>("presses"); // after a click on the action's recorder
    QTest::addColumn<QString>("stored");          // the action's keys afterwards
    QTest::addColumn<QString>("shown");           // on the recorder afterwards
    QTest::addColumn<QString>("status");          // beside it; empty: none shown

    // The lone Control press of the first row must not end the recording; only K with Ctrl and Alt
    // gives the keys that are stored.
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("modifiers and a key")
        << LaunchAction::QuickSwitcher
        << QList<KeyPress>{{Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_K, ctrlAlt}}
        << "Ctrl+Alt+K"
        << "Ctrl+Alt+K"
        << "";
    QTest::newRow("a function key alone")
        << LaunchAction::Scan << QList<KeyPress>{{Qt::Key_F9, {}}} << "F9"
        << "F9"
        << "";
    // Backspace stores empty keys and shows None, while Escape ends the recording and keeps the
    // keys Toggle has in a fresh home, Ctrl+Alt+N.
    QTest::newRow("Backspace clears")
        << LaunchAction::Toggle << QList<KeyPress>{{Qt::Key_Backspace, {}}} << ""
        << "None"
        << "";
    QTest::newRow("Escape cancels, the window stays")
        << LaunchAction::Toggle << QList<KeyPress>{{Qt::Key_Escape, {}}} << "Ctrl+Alt+N"
        << "Ctrl+Alt+N"
        << "";
    // Shift alone is not enough: without Ctrl, Alt or Super the press is refused, the recorder
    // keeps its prompt and the reason appears beside it.
    QTest::newRow("a key alone is for typing")
        << LaunchAction::NewNote << QList<KeyPress>{{Qt::Key_K, Qt::ShiftModifier}} << ""
        << "Press keys\u2026"
        << "Add Ctrl, Alt or Super: the key alone is for typing";
    // Ctrl+Alt+N already belongs to Toggle, so New Note stores nothing and shows None, with the
    // reason beside it.
    QTest::newRow("keys another action has")
        << LaunchAction::NewNote << QList<KeyPress>{{Qt::Key_N, ctrlAlt}} << ""
        << "None"
        << "Ctrl+Alt+N already runs Show or Hide Notes";

    // Keys the application's windows or every program use: refused, and the recorder records on.
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const auto command = [](const char *keys, const char *title) {
        return QString("%1 runs %2 in Velmora's windows: choose other keys").arg(keys, title);
    };
    const auto shared = [](const char *keys) {
        return QString("Every program uses %1 for editing, finding or closing: choose other keys")
            .arg(keys);
    };
    // The refused rows all have one shape, so they are generated from this table: New Note gets no
    // keys, the recorder keeps its prompt, and the status names either the command that has the
    // keys or the fact that every program uses them.
    const struct {
        const char *name;
        KeyPress press;
        QString status;
    } refused[] = {
        {"Ctrl+Q", {Qt::Key_Q, ctrl}, command("Ctrl+Q", "Quit Velmora")},
        {"Ctrl+T", {Qt::Key_T, ctrl}, command("Ctrl+T", "New Note")},
        {"Ctrl+K", {Qt::Key_K, ctrl}, command("Ctrl+K", "Quick Switcher")},
        {"Ctrl+Shift+S", {Qt::Key_S, ctrlShift}, command("Ctrl+Shift+S", "Save As")},
        {"Ctrl+comma", {Qt::Key_Comma, ctrl}, command("Ctrl+,", "Settings")},
        {"Ctrl+Tab", {Qt::Key_Tab, ctrl}, command("Ctrl+Tab", "Next Note")},
        // As X11 sends Shift+Tab.
        {"Ctrl+Shift+Tab",
         {Qt::Key_Backtab, ctrlShift},
         command("Ctrl+Shift+Tab", "Previous Note")},
        {"Ctrl+Page Down", {Qt::Key_PageDown, ctrl}, command("Ctrl+PgDown", "Next Note")},
        {"Ctrl+Page Up", {Qt::Key_PageUp, ctrl}, command("Ctrl+PgUp", "Previous Note")},
        {"Ctrl+Shift+L", {Qt::Key_L, ctrlShift}, command("Ctrl+Shift+L", "Left to Right")},
        {"Ctrl+Shift+R", {Qt::Key_R, ctrlShift}, command("Ctrl+Shift+R", "Right to Left")},
        {"Ctrl+F", {Qt::Key_F, ctrl}, shared("Ctrl+F")},
        {"Ctrl+W", {Qt::Key_W, ctrl}, shared("Ctrl+W")},
        {"Ctrl+C", {Qt::Key_C, ctrl}, shared("Ctrl+C")},
        {"Ctrl+V", {Qt::Key_V, ctrl}, shared("Ctrl+V")},
        {"Ctrl+X", {Qt::Key_X, ctrl}, shared("Ctrl+X")},
        {"Ctrl+Z", {Qt::Key_Z, ctrl}, shared("Ctrl+Z")},
        {"Ctrl+A", {Qt::Key_A, ctrl}, shared("Ctrl+A")},
        {"Ctrl+Shift+Z", {Qt::Key_Z, ctrlShift}, shared("Ctrl+Shift+Z")},
        {"Ctrl+Shift+V", {Qt::Key_V, ctrlShift}, shared("Ctrl+Shift+V")},
        {"Ctrl+Shift+C", {Qt::Key_C, ctrlShift}, shared("Ctrl+Shift+C")},
    };
    for (const auto &row : refused) {
        // addRow builds each row's name from the press's name, giving one data row for each
        // refused key.
        QTest::addRow("%s is refused", row.name)
            << LaunchAction::NewNote << QList<KeyPress>{row.press} << ""
            << "Press keys\u2026" << row.status;
    }
    // The same keys with Alt, or Shift where a command has none, are free.
    QTest::newRow("Ctrl+Alt+Q") << LaunchAction::NewNote << QList<KeyPress>{{Qt::Key_Q, ctrlAlt}}
                                << "Ctrl+Alt+Q"
                                << "Ctrl+Alt+Q"
                                << "";
    QTest::newRow("Ctrl+Alt+C") << LaunchAction::NewNote << QList<KeyPress>{{Qt::Key_C, ctrlAlt}}
                                << "Ctrl+Alt+C"
                                << "Ctrl+Alt+C"
                                << "";
    QTest::newRow("Ctrl+Shift+Q") << LaunchAction::NewNote
                                  << QList<KeyPress>{{Qt::Key_Q, ctrlShift}} << "Ctrl+Shift+Q"
                                  << "Ctrl+Shift+Q"
                                  << "";
}

void TestSettingsWindow::recorderRecordsClearsAndCancels()
{
    QFETCH(LaunchAction, action);
    QFETCH(QList<KeyPress>, presses);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, status);

    TestHome home;
    Settings settings(home.preferences());
    FakeShortcuts shortcuts(GlobalShortcuts::Path::XGrabs);
    SettingsView *view = openSettings(settings, nullptr, &shortcuts);
    QVERIFY(view);
    ShortcutRecorder *recorder = view->recorder(action);
    QVERIFY(recorder);
    // The click starts recording, and at that point the fake must have been asked exactly once to
    // suspend the global keys.
    QTest::mouseClick(recorder, Qt::LeftButton);
    QVERIFY(recorder->isRecording());
    QCOMPARE(recorder->text(), QString("Press keys\u2026"));
    // The keys of the other actions reach the recorder while it records.
    QCOMPARE(shortcuts.suspensions(), QList<bool>{true});
    for (const KeyPress &press : presses)
        QTest::keyClick(recorder, press.key, press.modifiers);

    // globalShortcut gives the stored keys as text, empty when nothing is stored or the press was
    // refused.
    QCOMPARE(settings.globalShortcut(action), stored);
    QCOMPARE(recorder->text(), shown);
    QLabel *beside = view->shortcutStatus(action);
    // An empty expected status means the label must be hidden; visibility is judged relative to
    // the view.
    QCOMPARE(beside->isVisibleTo(view), !status.isEmpty());
    QCOMPARE(beside->text(), status);
    // No row may close the window; Escape cancels only the recording.
    QVERIFY(SettingsWindowController::shared());
    QVERIFY(SettingsWindowController::shared()->window()->isVisible());
    // The last suspension call must have resumed the keys only if the recording ended; rows whose
    // press is refused go on recording and stay suspended.
    if (!recorder->isRecording())
        QCOMPARE(shortcuts.suspensions().last(), false);
}

// While a recorder records, Ctrl+T is keys for the recorder (which refuses them: they are New
// Note's), not New Note.
void TestSettingsWindow::recordingRunsNoApplicationKey()
{
    TestHome home;
    LaunchedApp app(home);
    // The note count before recording, which each Ctrl+T below is checked against.
    const qsizetype notes = app.store->notes().size();
    FakeShortcuts shortcuts(GlobalShortcuts::Path::XGrabs);
    SettingsView *view = openSettings(app.settings, nullptr, &shortcuts);
    QVERIFY(view);
    ShortcutRecorder *recorder = view->recorder(LaunchAction::NewNote);
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(recorder->isRecording());
    // Ctrl+T is refused as New Note's own keys, so nothing is stored and no note is made.
    QCOMPARE(app.settings.globalShortcut(LaunchAction::NewNote), QString());
    QCOMPARE(app.store->notes().size(), notes);
    // Not recording, the same keys are New Note again.
    QTest::keyClick(recorder, Qt::Key_Escape);
    QVERIFY(!recorder->isRecording());
    // Once the recording has ended, the same press reaches the application's New Note command and
    // adds exactly one note.
    QTest::keyClick(recorder, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(app.store->notes().size(), notes + 1);
}

void TestSettingsWindow::storedKeysTheRuleRefusesAreShownWithTheReason_data()
{
    QTest::addColumn<LaunchAction>("action");
    QTest::addColumn<QString>("stored"); // written before the window opens
    QTest::addColumn<QString>("status");

    QTest::newRow("a command's key")
        << LaunchAction::Scan << "Ctrl+Q"
        << "Ctrl+Q runs Quit Velmora in Velmora's windows: choose other keys";
    QTest::newRow("an editing key")
        << LaunchAction::Toggle << "Ctrl+Shift+V"
        << "Every program uses Ctrl+Shift+V for editing, finding or closing: choose other keys";
    QTest::newRow("free keys") << LaunchAction::Toggle << "Ctrl+Alt+V"
                               << "";
}

// Keys stored before the rule came, or by hand: the application binds none of them (see
// AppDelegate), and the settings say why beside the keys.
void TestSettingsWindow::storedKeysTheRuleRefusesAreShownWithTheReason()
{
    QFETCH(LaunchAction, action);
    QFETCH(QString, stored);
    QFETCH(QString, status);

    TestHome home;
    Settings settings(home.preferences());
    // The keys are stored directly through Settings, so the recorder's rule never sees them before
    // the window opens.
    settings.setGlobalShortcut(action, stored);
    FakeShortcuts shortcuts(GlobalShortcuts::Path::XGrabs);
    // The fake reports the action as Unbound with no keys; the recorder must still show the stored
    // text, and the label must show the rule's reason, or nothing for free keys.
    shortcuts.setBinding(action, {GlobalShortcuts::State::Unbound, {}});
    SettingsView *view = openSettings(settings, nullptr, &shortcuts);
    QVERIFY(view);
    QCOMPARE(view->recorder(action)->text(), stored);
    QLabel *beside = view->shortcutStatus(action);
    QCOMPARE(beside->text(), status);
    QCOMPARE(beside->isVisibleTo(view), !status.isEmpty());
}

void TestSettingsWindow::statusSaysWhatBecameOfTheKeys_data()
{
    using State = GlobalShortcuts::State;
    using Path = GlobalShortcuts::Path;
    QTest::addColumn<Path>("path");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("status"); // empty: none shown

    // Active under X grabs shows no status, whereas under the portal the desktop's own text for
    // the keys is shown; each other state has its own message.
    QTest::newRow("grabbed") << Path::XGrabs << State::Active << "Ctrl+Alt+N"
                             << "";
    QTest::newRow("taken") << Path::XGrabs << State::Taken << ""
                           << "Taken by another program: choose other keys";
    QTest::newRow("no such key") << Path::XGrabs << State::Unusable << ""
                                 << "No key of this keyboard gives these keys";
    QTest::newRow("the desktop's own words for the keys")
        << Path::Portal << State::Active << "Ctrl+Alt+N (KDE)"
        << "The desktop runs it with Ctrl+Alt+N (KDE)";
    QTest::newRow("the desktop's dialog is open") << Path::Portal << State::Pending << ""
                                                  << "Waiting for the desktop to confirm\u2026";
    QTest::newRow("the desktop gave none")
        << Path::Portal << State::NotAssigned << ""
        << "The desktop assigned no keys: set them in its keyboard settings";
}

void TestSettingsWindow::statusSaysWhatBecameOfTheKeys()
{
    QFETCH(GlobalShortcuts::Path, path);
    QFETCH(GlobalShortcuts::State, state);
    QFETCH(QString, keys);
    QFETCH(QString, status);

    TestHome home;
    Settings settings(home.preferences());
    FakeShortcuts shortcuts(path);
    SettingsView *view = openSettings(settings, nullptr, &shortcuts);
    QVERIFY(view);
    // The outcome comes later, as a desktop's does.
    shortcuts.setBinding(LaunchAction::Toggle, {state, keys});
    QLabel *beside = view->shortcutStatus(LaunchAction::Toggle);
    QCOMPARE(beside->text(), status);
    QCOMPARE(beside->isVisibleTo(view), !status.isEmpty());
    // Another action's label stays hidden, so only the action whose binding changed shows a
    // status.
    QVERIFY(!view->shortcutStatus(LaunchAction::NewNote)->isVisibleTo(view));
}

void TestSettingsWindow::withoutAWayToBindKeysTheCardNamesTheCommands_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("where");
    QTest::newRow("GNOME") << QByteArray("GNOME")
                           << "In GNOME: Settings \u2192 Keyboard \u2192 View and Customise "
                              "Shortcuts \u2192 Custom Shortcuts \u2192 +, a command above, then "
                              "its keys.";
    QTest::newRow("another desktop")
        << QByteArray("X-Cinnamon")
        << "The README's \u201cCommand line and global shortcuts\u201d tells where, desktop by "
           "desktop.";
}

// Where the desktop's settings bind commands to keys, the card says where; elsewhere the README.
void TestSettingsWindow::withoutAWayToBindKeysTheCardNamesTheCommands()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QString, where);
    // The variable's earlier value, or its absence, is saved here and put back by the scope guard,
    // so later tests see the environment unchanged.
    const std::optional<QByteArray> before = qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")
                                                 ? std::optional(qgetenv("XDG_CURRENT_DESKTOP"))
                                                 : std::nullopt;
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    const auto restore = qScopeGuard([&] {
        if (before)
            qputenv("XDG_CURRENT_DESKTOP", *before);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
    });
    TestHome home;
    Settings settings(home.preferences());
    // Path None means there is no way to bind keys: no action gets a recorder, and a label names
    // the commands instead.
    FakeShortcuts shortcuts(GlobalShortcuts::Path::None);
    SettingsView *view = openSettings(settings, nullptr, &shortcuts);
    QVERIFY(view);
    for (const LaunchAction action : allLaunchActions)
        QVERIFY(!view->recorder(action));
    QVERIFY(view->findChild<QLabel *>("noGlobalShortcuts"));
    QStringList texts;
    for (const QLabel *label : view->findChildren<QLabel *>())
        texts.append(label->text());
    const QString all = texts.join('\n');
    // The first entry ends with a newline, so the command for Show or Hide Notes must be the bare
    // program name with nothing after it.
    for (const char *command :
         {"Show or Hide Notes: velmora\n", "New Note: velmora --new-note",
          "Quick Switcher: velmora --quick-switcher", "Scan Text from Screen: velmora --scan"})
        QVERIFY2(all.contains(command), qPrintable(all));
    // With XDG_CURRENT_DESKTOP set above, the place label must read the row's text exactly.
    QCOMPARE(view->findChild<QLabel *>("customShortcutsPlace")->text(), where);
}

// A portal that starts while the window is open brings the recorders; one that ends takes them
// away again, and the card names the commands.
void TestSettingsWindow::shortcutsCardFollowsAPortalThatComesAndGoes()
{
    TestHome home;
    Settings settings(home.preferences());
    FakeShortcuts shortcuts(GlobalShortcuts::Path::None);
    SettingsView *view = openSettings(settings, nullptr, &shortcuts);
    QVERIFY(view);
    QVERIFY(!view->recorder(LaunchAction::Toggle));

    // setPath and setBinding each emit bindingsChanged; the recorder must exist right after them,
    // but the old label may take turns of the event loop to go, hence the QTRY.
    shortcuts.setPath(GlobalShortcuts::Path::Portal);
    shortcuts.setBinding(LaunchAction::Toggle, {GlobalShortcuts::State::Active, "Ctrl+Alt+N"});
    ShortcutRecorder *recorder = view->recorder(LaunchAction::Toggle);
    QVERIFY(recorder);
    QTRY_VERIFY(!view->findChild<QLabel *>("noGlobalShortcuts"));
    QVERIFY(QTest::qWaitForWindowExposed(recorder));
    QCOMPARE(view->shortcutStatus(LaunchAction::Toggle)->text(),
             QString("The desktop runs it with Ctrl+Alt+N"));

    // Back to None, view->recorder reports no recorder at once, but the recorder widgets may
    // remain until they are deleted, so findChildren is polled.
    shortcuts.setPath(GlobalShortcuts::Path::None);
    QVERIFY(!view->recorder(LaunchAction::Toggle));
    QTRY_VERIFY(view->findChildren<ShortcutRecorder *>().isEmpty());
    QVERIFY(view->findChild<QLabel *>("noGlobalShortcuts")->isVisible());
    // The window grows or shrinks with its content.
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
}

void TestSettingsWindow::thisDesktopCardShowsTheDesktopCheck()
{
    TestHome home;
    Settings settings(home.preferences());
    DesktopFacts facts;
    SettingsView *view = openSettings(settings, nullptr, nullptr, &facts);
    QVERIFY(view);
    // Collects the text of every label named desktopFact in the view.
    const auto shown = [view] {
        QStringList lines;
        for (const QLabel *fact : view->findChildren<QLabel *>("desktopFact"))
            lines.append(fact->text());
        return lines;
    };
    // Builds the lines DesktopCheck gives for the current facts, which the card must match
    // exactly.
    const auto checked = [&facts] {
        QStringList lines;
        for (const DesktopCheck::Item &item : DesktopCheck::items(facts.facts()))
            lines.append(DesktopCheck::line(item));
        return lines;
    };
    // What is known as the window opens, and what the desktop answers later.
    QCOMPARE(shown(), checked());
    // Waits for the desktop's later answers; the card must then have updated to match them again.
    QTRY_VERIFY(facts.isSettled());
    QCOMPARE(shown(), checked());
}

// QTEST_MAIN creates a full QApplication because these tests show real widgets.
QTEST_MAIN(TestSettingsWindow)
#include "tst_SettingsWindow.moc"
