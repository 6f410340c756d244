#include "ScanCommand.h"

#include "Alert.h"
#include "DesktopSession.h"
#include "NoteWindowPresenter.h"
#include "NotesStore.h"
#include "ScreenRegionSelector.h"
#include "ShutterSound.h"

#include <QDateTime>
#include <QLocale>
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

} // namespace

ScanCommand::ScanCommand(NotesStore &store, NoteWindowPresenter &presenter, QWidget *window,
                         QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_presenter(presenter)
    , m_window(window)
    , m_ocrService(DesktopSession::helperProgram(QStringLiteral("velmora-ocr"),
                                                 QStringLiteral(VELMORA_OCR_PROGRAM)))
{}

void ScanCommand::start()
{
    if (m_running)
        return;
    m_running = true;
    const bool windowWasShown = m_presenter.isShown();
    if (windowWasShown)
        m_presenter.hideAtOnce();
    QTimer::singleShot(settleBeforeFreezingMs, this,
                       [this, windowWasShown] { selectRegion(windowWasShown); });
}

void ScanCommand::selectRegion(bool windowWasShown)
{
    if (!ScreenCapture::grabsNeedPortal()) {
        selectRegionOver(ScreenCapture::freezeScreens(), windowWasShown);
        return;
    }
    // The portal belongs to this command: it drops this completion if the command goes.
    m_screenshotPortal.request([this, windowWasShown](const ScreenshotPortal::Result &result) {
        if (const auto *desktop = std::get_if<QImage>(&result)) {
            selectRegionOver(ScreenCapture::freezeScreens(*desktop), windowWasShown);
            return;
        }
        switch (std::get<ScreenshotPortal::Failure>(result)) {
        case ScreenshotPortal::Failure::Cancelled:
            break;
        case ScreenshotPortal::Failure::Unavailable:
            showScreenCaptureUnavailable();
            break;
        case ScreenshotPortal::Failure::Failed:
            Alert::show(m_window->isVisible() ? m_window : nullptr,
                        {Alert::Style::Warning, tr("The desktop's screenshot failed"),
                         tr("The desktop's screenshot portal answered, but the "
                            "desktop took no picture of the screen. Try the scan "
                            "again."),
                         tr("OK")});
            break;
        case ScreenshotPortal::Failure::TimedOut:
            showError(
                {OCRErrorKind::Vision, tr("The desktop's screenshot portal gave no picture of the "
                                          "screen within %1 minutes.")
                                           .arg(std::chrono::duration_cast<std::chrono::minutes>(
                                                    m_screenshotPortal.responseDeadline())
                                                    .count())});
            break;
        case ScreenshotPortal::Failure::TooLarge:
            showError(
                {OCRErrorKind::Vision, tr("The picture of the screen that the desktop's screenshot "
                                          "portal gave is too large to read.")});
            break;
        }
        end(windowWasShown);
    });
}

void ScanCommand::selectRegionOver(const QList<ScreenCapture::FrozenScreen> &frozen,
                                   bool windowWasShown)
{
    ScreenRegionSelector::select(
        frozen, [self = QPointer(this), frozen, windowWasShown](std::optional<QRect> rect) {
            if (!self)
                return;
            const QImage image = rect ? ScreenCapture::capture(frozen, *rect) : QImage();
            if (image.isNull()) {
                self->end(windowWasShown);
                return;
            }
            ShutterSound::play();
            // The service belongs to this command: it drops this completion if the command goes.
            ScanCommand *scan = self;
            scan->m_ocrService.recognize(image, [scan, windowWasShown](const OCRResult &result) {
                const auto *error = std::get_if<OCRError>(&result);
                if (error)
                    scan->showError(*error);
                else
                    scan->createNote(std::get<QString>(result));
                scan->end(windowWasShown, !error);
            });
        });
}

void ScanCommand::showScreenCaptureUnavailable()
{
    Alert::show(m_window->isVisible() ? m_window : nullptr,
                {Alert::Style::Warning, tr("Screen capture is not available"),
                 tr("Velmora needs the desktop's screenshot portal to capture a region of the "
                    "screen for OCR in a Wayland session, but no portal gave a picture of the "
                    "screen.\n\nInstall xdg-desktop-portal with the portal backend of your "
                    "desktop (such as xdg-desktop-portal-gnome, xdg-desktop-portal-kde or "
                    "xdg-desktop-portal-wlr), then try again."),
                 tr("OK")});
}

void ScanCommand::end(bool windowWasShown, bool madeNote)
{
    m_running = false;
    // A note made by a scan shows, however the scan was started; a scan that made none leaves
    // the window as it found it.
    if (madeNote)
        emit noteMade();
    else if (windowWasShown)
        m_presenter.present();
    QTimer::singleShot(trimAfterScanMs, this, [] { malloc_trim(0); });
}

void ScanCommand::createNote(const QString &text)
{
    const QUuid id = m_store.addNote().id;
    m_store.titleBinding(id).write(
        tr("Scanned %1")
            .arg(QLocale().toString(QDateTime::currentDateTime(), QStringLiteral("MMM d, HH:mm"))));
    m_store.textBinding(id).write(text);
}

void ScanCommand::showError(const OCRError &error)
{
    const bool noText = error.kind == OCRErrorKind::NoText;
    Alert::show(
        m_window->isVisible() ? m_window : nullptr,
        {Alert::Style::Warning, noText ? tr("No text found") : tr("OCR failed"),
         noText ? tr("Velmora could not recognize any text in that selection.") : error.message,
         tr("OK")});
}
