#include "AppDelegate.h"

#include "Alert.h"
#include "MainMenu.h"
#include "NotesStore.h"
#include "QuickSwitcherWindowController.h"
#include "SaveFailureLine.h"
#include "ScreenCapture.h"
#include "ScreenRegionSelector.h"
#include "Settings.h"
#include "SettingsWindowController.h"
#include "ShutterSound.h"
#include "StartAtLoginAction.h"
#include "StatusItem.h"
#include "VelmoraActions.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

namespace {

// Where the notes window or the tray menu was, the programs beneath repaint a moment after it
// hid: a grab at once can still show it. Kept short: the user waits for the overlays meanwhile.
constexpr int settleBeforeFreezingMs = 50;

// After a scan the screen pictures, overlays and capture are freed, but the allocator keeps the
// freed heap: hand it back so that the idle application is as small as it was before the scan.
// Late enough that the overlays, freed on a later turn of the event loop, are gone.
constexpr int trimAfterScanMs = 1000;

// The recognizer program: beside the application when installed, else where the build put it.
QString recognizerProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-ocr");
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral(VELMORA_OCR_PROGRAM);
}

} // namespace

AppDelegate::AppDelegate(std::unique_ptr<StatusItem> statusItem, NotesStore &store,
                         Settings &settings, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_windowController(store, settings, Preferences::standard(), m_trayPresence.isAvailable())
    , m_statusItem(std::move(statusItem))
    , m_presenter(m_windowController, *m_statusItem, m_trayPresence.isAvailable())
    , m_searchIndex(store)
    , m_ocrService(recognizerProgram())
    , m_updaterController(Preferences::standard(), UpdaterController::checkProgram())
{
    connect(&store, &NotesStore::saveFailureChanged, this, &AppDelegate::tellSaveFailure);
    m_updaterController.start();
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    m_appearance.apply(m_settings.theme());
    connect(&m_settings, &Settings::themeChanged, &m_appearance, &Appearance::apply);
    m_mainMenu = new MainMenu(*this, m_windowController.window());
    m_startAtLogin = new StartAtLoginAction(this);

    m_statusItem->setMenuFiller([this](QMenu *menu) { fillStatusMenu(menu); });
    connect(m_statusItem.get(), &StatusItem::clicked, this, &AppDelegate::toggleWindow);

    if (m_store.notes().isEmpty())
        m_store.addNote();

    connect(&m_settings, &Settings::defaultWindowSizeChanged, this,
            &AppDelegate::applyDefaultWindowSize);
    connect(&m_trayPresence, &SystemTrayPresence::availabilityChanged, &m_presenter,
            &NoteWindowPresenter::setInTray);

    // Without a tray the notes must stay reachable: the window opens as an ordinary one.
    if (!m_trayPresence.isAvailable()) {
        m_windowController.window()->show();
        return;
    }
    // Once the start is over, the window is made ready to show, so that the first click shows it
    // as fast as the later ones.
    QTimer::singleShot(0, this, [this] { m_windowController.prepareToShow(); });
}

void AppDelegate::fillStatusMenu(QMenu *menu)
{
    menu->addAction(m_mainMenu->action(MainMenu::Command::NewNote));
    menu->addAction(m_mainMenu->action(MainMenu::Command::StartOCRCapture));
    menu->addAction(m_mainMenu->action(MainMenu::Command::OpenQuickSwitcher));
    menu->addAction(m_mainMenu->action(MainMenu::Command::OpenSettings));
    menu->addSeparator();
    // The autostart entry may have changed meanwhile, in the desktop's own settings.
    m_startAtLogin->refresh();
    menu->addAction(m_startAtLogin);
    menu->addAction(m_mainMenu->action(MainMenu::Command::Terminate));
}

// The notes window shows the failure on a line of its own; while it is hidden, the tray tells.
void AppDelegate::tellSaveFailure()
{
    if (m_store.saveFailure().isEmpty() || m_presenter.isShown())
        return;
    m_statusItem->showWarning(QStringLiteral("Velmora"),
                              SaveFailureLine::message(m_store.saveFailure()));
}

void AppDelegate::quit()
{
    if (mayQuit())
        QCoreApplication::quit();
}

bool AppDelegate::mayQuit()
{
    m_store.flushPendingSave();
    if (!m_store.hasUnsavedChanges())
        return true;
    QWidget *window = m_windowController.window();
    const int answer =
        Alert::show(window->isVisible() ? window : nullptr,
                    SaveFailureLine::quitQuestion(m_store.saveFailure(), m_store.failedCopies()));
    return answer == 0;
}

void AppDelegate::toggleWindow()
{
    m_presenter.toggle();
}

void AppDelegate::perform(LaunchAction action)
{
    switch (action) {
    case LaunchAction::Toggle:
        toggleWindow();
        return;
    case LaunchAction::NewNote:
        newNote();
        return;
    case LaunchAction::QuickSwitcher:
        openQuickSwitcher();
        return;
    case LaunchAction::Scan:
        startOCRCapture();
        return;
    }
}

void AppDelegate::newNote()
{
    m_store.addNote();
    showSelectedNote();
}

void AppDelegate::openQuickSwitcher()
{
    QuickSwitcherWindowController::show(m_store, m_searchIndex, [this] { showSelectedNote(); });
}

void AppDelegate::showSelectedNote()
{
    m_presenter.present();
    m_windowController.focusSelectedNote();
}

void AppDelegate::setDirectionAuto()
{
    applyDirection(NoteDirection::Auto);
}

void AppDelegate::setDirectionLTR()
{
    applyDirection(NoteDirection::Ltr);
}

void AppDelegate::setDirectionRTL()
{
    applyDirection(NoteDirection::Rtl);
}

void AppDelegate::selectNextNote()
{
    VelmoraActions::selectNeighbourNote(m_store, +1);
}

void AppDelegate::selectPreviousNote()
{
    VelmoraActions::selectNeighbourNote(m_store, -1);
}

void AppDelegate::saveAs()
{
    VelmoraActions::saveSelectedNoteAs(m_store, m_windowController.window());
}

void AppDelegate::openSettings()
{
    SettingsWindowController::show(m_settings, m_updaterController.updater());
}

void AppDelegate::startOCRCapture()
{
    if (m_scanning)
        return;
    m_scanning = true;
    const bool windowWasShown = m_presenter.isShown();
    if (windowWasShown)
        m_presenter.hideAtOnce();
    QTimer::singleShot(settleBeforeFreezingMs, this,
                       [this, windowWasShown] { selectOCRRegion(windowWasShown); });
}

void AppDelegate::selectOCRRegion(bool windowWasShown)
{
    if (!ScreenCapture::grabsNeedPortal()) {
        selectOCRRegionOver(ScreenCapture::freezeScreens(), windowWasShown);
        return;
    }
    // The portal belongs to the delegate: it drops this completion if the delegate goes.
    m_screenshotPortal.request([this, windowWasShown](const ScreenshotPortal::Result &result) {
        if (const auto *desktop = std::get_if<QImage>(&result)) {
            selectOCRRegionOver(ScreenCapture::freezeScreens(*desktop), windowWasShown);
            return;
        }
        switch (std::get<ScreenshotPortal::Failure>(result)) {
        case ScreenshotPortal::Failure::Cancelled:
            break;
        case ScreenshotPortal::Failure::Unavailable:
            showScreenCaptureUnavailable();
            break;
        case ScreenshotPortal::Failure::TimedOut:
            showOCRError({OCRErrorKind::Vision,
                          QStringLiteral("The desktop's screenshot portal gave no picture of the "
                                         "screen within %1 minutes.")
                              .arg(std::chrono::duration_cast<std::chrono::minutes>(
                                       m_screenshotPortal.responseDeadline())
                                       .count())});
            break;
        }
        endOCRCapture(windowWasShown);
    });
}

void AppDelegate::selectOCRRegionOver(const QList<ScreenCapture::FrozenScreen> &frozen,
                                      bool windowWasShown)
{
    ScreenRegionSelector::select(
        frozen, [self = QPointer(this), frozen, windowWasShown](std::optional<QRect> rect) {
            if (!self)
                return;
            const QImage image = rect ? ScreenCapture::capture(frozen, *rect) : QImage();
            if (image.isNull()) {
                self->endOCRCapture(windowWasShown);
                return;
            }
            playShutterSound();
            // The service belongs to the delegate: it drops this completion if the delegate goes.
            AppDelegate *delegate = self;
            delegate->m_ocrService.recognize(
                image, [delegate, windowWasShown](const OCRResult &result) {
                    const auto *error = std::get_if<OCRError>(&result);
                    if (error)
                        delegate->showOCRError(*error);
                    else
                        delegate->createNoteFromOCR(std::get<QString>(result));
                    delegate->endOCRCapture(windowWasShown, !error);
                });
        });
}

void AppDelegate::showScreenCaptureUnavailable()
{
    QWidget *window = m_windowController.window();
    Alert::show(
        window->isVisible() ? window : nullptr,
        {Alert::Style::Warning,
         QStringLiteral("Screen capture is not available"),
         QStringLiteral("Velmora needs the desktop's screenshot portal to capture a region of the "
                        "screen for OCR in a Wayland session, but no portal gave a picture of the "
                        "screen.\n\nInstall xdg-desktop-portal with the portal backend of your "
                        "desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or "
                        "xdg-desktop-portal-wlr), then try again."),
         {QStringLiteral("OK")}});
}

void AppDelegate::endOCRCapture(bool windowWasShown, bool madeNote)
{
    m_scanning = false;
    // A note made by a scan shows, however the scan was started; a scan that made none leaves
    // the window as it found it.
    if (madeNote)
        showSelectedNote();
    else if (windowWasShown)
        m_presenter.present();
    QTimer::singleShot(trimAfterScanMs, this, [] { malloc_trim(0); });
}

void AppDelegate::playShutterSound()
{
    ShutterSound::play();
}

void AppDelegate::createNoteFromOCR(const QString &text)
{
    const QUuid id = m_store.addNote().id;
    m_store.setFieldText(
        id, NoteField::Title,
        QStringLiteral("Scanned ") +
            QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("MMM d, HH:mm")));
    m_store.setFieldText(id, NoteField::Text, text);
}

void AppDelegate::showOCRError(const OCRError &error)
{
    QWidget *window = m_windowController.window();
    const bool noText = error.kind == OCRErrorKind::NoText;
    Alert::show(window->isVisible() ? window : nullptr,
                {Alert::Style::Warning,
                 noText ? QStringLiteral("No text found") : QStringLiteral("OCR failed"),
                 noText ? QStringLiteral("Velmora could not recognize any text in that selection.")
                        : error.message,
                 {QStringLiteral("OK")}});
}

void AppDelegate::applyDirection(NoteDirection direction)
{
    if (const auto selected = m_store.selectedID())
        m_store.setDirection(direction, *selected);
}

void AppDelegate::applyDefaultWindowSize()
{
    const QSize size = presetSize(m_settings.defaultWindowSize()).toSize();
    m_windowController.saveSize(size);
    m_windowController.writeSavedSize();
    m_windowController.setFrameSize(size);
    if (m_presenter.isShown())
        m_presenter.positionUnderStatusItem();
}
