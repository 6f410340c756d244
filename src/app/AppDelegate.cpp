#include "AppDelegate.h"

#include "Alert.h"
#include "MainMenu.h"
#include "NotesStore.h"
#include "QuickSwitcherWindowController.h"
#include "SaveFailureLine.h"
#include "Settings.h"
#include "StatusItem.h"
#include "VelmoraActions.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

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
{
    connect(&store, &NotesStore::saveFailureChanged, this, &AppDelegate::tellSaveFailure);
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
    menu->addAction(m_mainMenu->action(MainMenu::Command::OpenQuickSwitcher));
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
