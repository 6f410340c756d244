#include "AppIcon.h"
#include "CommandTable.h"
#include "LaunchedApp.h"
#include "LinkButton.h"
#include "SegmentedPicker.h"
#include "SettingsCard.h"
#include "SettingsView.h"
#include "SettingsWindowController.h"
#include "Updater.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
    void fittedFrame_data();
    void fittedFrame();
    void segmentsPadTheirLabelsAlike_data();
    void segmentsPadTheirLabelsAlike();
};

namespace {

SettingsView *openSettings(Settings &settings, Updater *updater = nullptr)
{
    SettingsWindowController::show(settings, updater);
    SettingsWindowController *controller = SettingsWindowController::shared();
    if (!controller || !QTest::qWaitForWindowExposed(controller->window()))
        return nullptr;
    return controller->view();
}

void choose(SegmentedPicker *picker, int index)
{
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(index).center());
}

QList<QWidget *> shownSettingsWindows()
{
    QList<QWidget *> windows;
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
    return image.pixelColor(4, image.height() - 4).lightness();
}

// An updater of version 0.9 whose check program is not there: a check fails at once.
std::unique_ptr<Updater> failingUpdater(const TestHome &home)
{
    return std::make_unique<Updater>(home.path() + "/missing", QUrl("https://example.org"),
                                     *VersionNumber::parse(u"0.9"), home.preferences());
}

} // namespace

void TestSettingsWindow::cleanup()
{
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
    QPointer<QWidget> first = SettingsWindowController::shared()->window();
    QCOMPARE(first->windowTitle(), QString("Velmora Settings"));
    QCOMPARE(first->width(), 380);
    QCOMPARE(first->minimumSize(), first->maximumSize());
    QCOMPARE(first->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
             Qt::WindowFlags());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred before the window manager's frame is known: off by a frame's width at most.
    QVERIFY((first->frameGeometry().center() - screen.center()).manhattanLength() <= 8);

    QVERIFY(openSettings(settings));
    QCOMPARE(SettingsWindowController::shared()->window(), first.data());
    QCOMPARE(shownSettingsWindows(), QList<QWidget *>{first});

    // Closing releases the window; the next show builds another one.
    first->close();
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
    QCOMPARE(size->currentIndex(), 0);
    QCOMPARE(theme->currentIndex(), 0);

    choose(theme, 2);
    QCOMPARE(settings.theme(), AppTheme::Dark);
    QCOMPARE(home.preferences().string(PreferenceKey::AppTheme), QString("dark"));
    QTest::keyClick(theme, Qt::Key_Left);
    QCOMPARE(settings.theme(), AppTheme::Light);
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
    QWidget *notes = app.delegate.windowController().window();
    app.delegate.newNote();
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    QTRY_COMPARE(notes->frameGeometry().size(), QSize(420, 340));
    const int top = notes->frameGeometry().top();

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
    const std::unique_ptr<Updater> updater = withUpdater ? failingUpdater(home) : nullptr;
    SettingsView *view = openSettings(settings, updater.get());
    QVERIFY(view);
    QCOMPARE(view->findChild<QLabel *>("appVersion")->text(), QString("v0.9"));
    const QLabel *icon = view->findChild<QLabel *>("appIcon");
    QCOMPARE(icon->size(), QSize(44, 44));
    QVERIFY(view->findChild<LinkButton *>("projectLink")->isVisible());

    LinkButton *button = view->findChild<LinkButton *>("checkForUpdatesButton");
    QCOMPARE(button != nullptr, withUpdater);
    if (!button)
        return;
    QCOMPARE(button->text(), QString("Check for Updates"));
    QVERIFY(button->isVisible());
    QVERIFY(button->mapTo(view, QPoint()).y() > icon->mapTo(view, QPoint(0, 44)).y());
    QSignalSpy finished(updater.get(), &Updater::checkFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(finished.size(), 1);
    const auto outcome = finished.first().first().value<Updater::Outcome>();
    QVERIFY(outcome.userInitiated);
    QCOMPARE(outcome.kind, Updater::Outcome::Kind::Failed);
}

void TestSettingsWindow::appIconComesFromTheIconThemeFirst()
{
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
        return icon.pixmap(QSize(44, 44), 1.0).toImage().pixelColor(22, 22);
    };
    // The theme has no icon of the application's: the one built in.
    const QIcon bundled = loadedAppIcon();
    QVERIFY(!bundled.isNull());
    QCOMPARE(centre(bundled), QImage(":/icons/velmora-44.png").pixelColor(22, 22));

    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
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
    SettingsView *view = openSettings(settings, updater.get());
    QVERIFY(view);
    QWidget *window = view->window();
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // Under the last card: the spacer and the padding, 16 each, and nothing else.
    const QList<SettingsCard *> cards = view->findChildren<SettingsCard *>();
    QCOMPARE(cards.size(), 3);
    const int lastCardBottom = cards.last()->mapTo(window, QPoint(0, cards.last()->height())).y();
    QCOMPARE(window->height() - lastCardBottom, 32);
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
}

void TestSettingsWindow::fittedFrame_data()
{
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<std::optional<QPoint>>("frameTopLeft");
    QTest::addColumn<QRect>("frame");

    // Openbox's frame: a title bar 21 high and a border of 1.
    const QRect panelOnTop(0, 24, 1280, 776);
    QTest::newRow("fits, centred")
        << 480 << panelOnTop << std::optional<QPoint>() << QRect(449, 161, 382, 502);
    QTest::newRow("taller than the screen at twice the scale")
        << 480 << QRect(0, 12, 640, 388) << std::optional<QPoint>() << QRect(129, 12, 382, 388);
    QTest::newRow("off the bottom edge")
        << 300 << panelOnTop << std::optional(QPoint(100, 600)) << QRect(100, 478, 382, 322);
    QTest::newRow("above the panel and left of the screen")
        << 300 << panelOnTop << std::optional(QPoint(-50, 0)) << QRect(0, 24, 382, 322);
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
        for (int x = qCeil((segment.left() + 3) * ratio); x < (segment.right() - 2) * ratio; ++x) {
            for (int y = int(middle - 6 * ratio); y <= int(middle + 6 * ratio); ++y) {
                if (drawn.pixelColor(x, y).lightness() < 110) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        QVERIFY2(first >= 0, qPrintable(QString("segment %1 shows no label").arg(i)));
        const int left = qRound(first / ratio) - segment.left();
        const int right = segment.right() - qRound(last / ratio);
        gaps << left << right;
        shown << QString("%1|%2").arg(left).arg(right);
    }
    const auto [fewest, most] = std::minmax_element(gaps.cbegin(), gaps.cend());
    QVERIFY2(*most - *fewest <= 3,
             qPrintable("room left|right of each label: " + shown.join(", ")));
    QVERIFY2(*fewest >= 10, qPrintable("room left|right of each label: " + shown.join(", ")));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_SettingsWindow.moc"
