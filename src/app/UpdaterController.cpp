/*
 * Creates an Updater only when feedUrl yields a non-empty address, routes its checkFinished to
 * tell, and starts its scheduled checks on start(). tell turns each outcome into an alert. A newer
 * version is always shown; being up to date or a failure is shown only for checks the user asked
 * for, and over the settings window when that is open. Release notes are trimmed and shortened
 * before they are shown.
 */
#include "UpdaterController.h"

#include "Alert.h"
#include "ApplicationVersion.h"
#include "DesktopSession.h"
#include "SettingsWindowController.h"

#include <QDesktopServices>
#include <QWidget>

namespace {

// Release notes can be long; the download page has all of them.
constexpr qsizetype longestNotes = 1200;
// Most lines of release notes shown.
constexpr qsizetype mostNoteLines = 20;

// Trims, keeps the first 1200 characters and then at most 20 lines, adding an ellipsis only when
// something was cut. For example, 30 short lines under 1200 characters keep their first 20 and
// gain the ellipsis; notes that are only whitespace come out empty and are left out.
QString shortened(const QString &notes)
{
    QString shown = notes.trimmed().left(longestNotes);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    if (lines.size() > mostNoteLines)
        shown = lines.first(mostNoteLines).join(QLatin1Char('\n'));
    return shown.size() < notes.trimmed().size() ? shown + QStringLiteral("\u2026") : shown;
}

} // namespace

UpdaterController::UpdaterController(Preferences preferences, QString checkProgram, QObject *parent)
    : QObject(parent)
{
    const QUrl url = feedUrl(preferences);
    // With no address, m_updater stays null, so start() does nothing and updater() returns null.
    if (url.isEmpty())
        return;
    m_updater = std::make_unique<Updater>(std::move(checkProgram), url,
                                          ApplicationVersion::current(), std::move(preferences));
    connect(m_updater.get(), &Updater::checkFinished, this, &UpdaterController::tell);
}

UpdaterController::~UpdaterController() = default;

void UpdaterController::start()
{
    if (m_updater)
        m_updater->startScheduledChecks();
}

QUrl UpdaterController::feedUrl(const Preferences &preferences)
{
    // value_or applies only when the preference is absent: a stored empty value stays empty and
    // turns checks off. Trimming makes a whitespace-only value count as empty too.
    return QUrl(preferences.string(PreferenceKey::UpdateFeedURL)
                    .value_or(QStringLiteral(VELMORA_UPDATE_FEED_URL))
                    .trimmed());
}

QString UpdaterController::checkProgram()
{
    return DesktopSession::helperProgram(QStringLiteral("velmora-update-check"),
                                         QStringLiteral(VELMORA_UPDATE_CHECK_PROGRAM));
}

void UpdaterController::tell(const Updater::Outcome &outcome)
{
    using Kind = Updater::Outcome::Kind;
    // Automatic checks that find nothing new stay silent.
    if (outcome.kind != Kind::NewerVersion && !outcome.userInitiated)
        return;
    // The user who asked from the settings window gets the answer over it.
    QWidget *parent = nullptr;
    if (const SettingsWindowController *settings = SettingsWindowController::shared();
        settings && outcome.userInitiated)
        parent = settings->window();
    const QString current = ApplicationVersion::current().toString();

    switch (outcome.kind) {
    case Kind::NewerVersion: {
        QString details = tr("You have version %1.").arg(current);
        if (const QString notes = shortened(outcome.feed.notes); !notes.isEmpty())
            details += QStringLiteral("\n\n") + notes;
        const Alert::Answer answer =
            Alert::show(parent, {Alert::Style::Information,
                                 tr("Velmora %1 is available").arg(outcome.feed.version.toString()),
                                 details, tr("Open Download Page"), tr("Later")});
        // Only confirming opens the page; "Later" does nothing.
        if (answer == Alert::Answer::Confirmed)
            QDesktopServices::openUrl(outcome.feed.downloadPage);
        break;
    }
    case Kind::UpToDate:
        Alert::show(parent, {Alert::Style::Information, tr("Velmora is up to date"),
                             tr("You have version %1.").arg(current), tr("OK")});
        break;
    case Kind::Failed:
        Alert::show(parent, {Alert::Style::Warning, tr("Velmora could not check for updates"),
                             outcome.failure, tr("OK")});
        break;
    }
}
