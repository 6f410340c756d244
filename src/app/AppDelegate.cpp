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

namespace {

// What other windows repaint where the notes window was reaches the screen a moment after it
// hid: a grab at once can still show the notes window.
constexpr int settleAfterHideMs = 200;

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
    , m_inTray(StatusItem::isTrayAvailable())
    , m_windowController(store, settings, Preferences::standard(), m_inTray)
    , m_statusItem(std::move(statusItem))
    , m_presenter(m_windowController, *m_statusItem, m_inTray)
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

    m_statusItem->setMenuFiller([this](QMenu *menu) { fillStatusMenu(menu); });
    connect(m_statusItem.get(), &StatusItem::clicked, this, &AppDelegate::toggleWindow);

    if (m_store.notes().isEmpty())
        m_store.addNote();

    connect(&m_settings, &Settings::defaultWindowSizeChanged, this,
            &AppDelegate::applyDefaultWindowSize);

    // Without a tray the notes must stay reachable: the window opens as an ordinary one.
    if (!m_inTray) {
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
                    {Alert::Style::Warning,
                     QStringLiteral("Velmora cannot save your notes."),
                     QStringLiteral("%1 If you quit now, the changes since the last save are lost.")
                         .arg(SaveFailureLine::reasonSentence(m_store.saveFailure())),
                     {QStringLiteral("Quit Anyway"), QStringLiteral("Cancel")}});
    return answer == 0;
}

void AppDelegate::toggleWindow()
{
    m_presenter.toggle();
}

void AppDelegate::newNote()
{
    m_store.addNote();
    if (!m_presenter.isShown())
        m_presenter.showAtOnce();
}

void AppDelegate::openQuickSwitcher()
{
    QuickSwitcherWindowController::show(m_store, m_searchIndex);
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
    QTimer::singleShot(windowWasShown ? settleAfterHideMs : 0, this,
                       [this, windowWasShown] { selectOCRRegion(windowWasShown); });
}

void AppDelegate::selectOCRRegion(bool windowWasShown)
{
    const QList<ScreenCapture::FrozenScreen> frozen = ScreenCapture::freezeScreens();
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
                    if (const auto *error = std::get_if<OCRError>(&result))
                        delegate->showOCRError(*error);
                    else
                        delegate->createNoteFromOCR(std::get<QString>(result));
                    delegate->endOCRCapture(windowWasShown);
                });
        });
}

void AppDelegate::endOCRCapture(bool windowWasShown)
{
    m_scanning = false;
    if (windowWasShown)
        m_presenter.showAtOnce();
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
