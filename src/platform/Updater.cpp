/*
 * Runs the check program with the feed URL as its one argument, turns its exit code and standard
 * output into an Outcome, and emits checkFinished. m_process is set only while a check runs. A
 * check ends by finishing, by failing to start or by the deadline; each of these first swaps
 * m_process to null and disconnects it, so only one reaches checkEnded. Once startScheduledChecks
 * has set m_nextCheck, checkEnded re-arms the single-shot timer a day after each check.
 */
#include "Updater.h"

#include <QProcess>

#include <algorithm>

namespace {

constexpr std::chrono::hours checkInterval(24);
// The check program gives up on a silent server after 30 s of its own.
constexpr std::chrono::seconds checkDeadline(90);
// What the check program writes when it cannot fetch the feed is one sentence.
constexpr qsizetype longestFailure = 600;

} // namespace

Updater::Updater(QString checkProgram, QUrl feedUrl, VersionNumber currentVersion,
                 Preferences preferences, Clock clock, QObject *parent)
    : QObject(parent)
    , m_checkProgram(std::move(checkProgram))
    , m_feedUrl(std::move(feedUrl))
    , m_currentVersion(std::move(currentVersion))
    , m_preferences(std::move(preferences))
    , m_clock(std::move(clock))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(checkDeadline);
    // Disconnecting before the kill keeps the finished signal that the kill causes from ending the
    // check a second time.
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_process)
            return;
        QProcess *process = std::exchange(m_process, nullptr);
        process->disconnect(this);
        process->kill();
        process->deleteLater();
        checkEnded({Outcome::Kind::Failed, {}, tr("The update server did not answer in time.")});
    });
    m_scheduleTimer.setSingleShot(true);
    connect(&m_scheduleTimer, &QTimer::timeout, this, &Updater::scheduleTimerFired);
}

Updater::~Updater()
{
    // The process ends with its QProcess; its signals must not reach this half destroyed object.
    if (m_process)
        m_process->disconnect(this);
}

void Updater::startScheduledChecks(std::chrono::milliseconds startDelay)
{
    const QDateTime now = m_clock();
    const QDateTime earliest = now.addDuration(startDelay);
    const double lastSeconds = m_preferences.number(PreferenceKey::LastUpdateCheck);
    QDateTime next = earliest;
    if (lastSeconds > 0) {
        // A last check in the future means the clock was set back: a day from now at the latest.
        const QDateTime dayAfterLast =
            QDateTime::fromSecsSinceEpoch(qint64(lastSeconds), Qt::UTC).addDuration(checkInterval);
        // Now 10:00, delay 5 s: a last check yesterday at 20:00 gives today 20:00; one three days
        // ago gives 10:00:05; a stored time in the future is capped at 10:00 tomorrow.
        next = std::max(earliest, std::min(dayAfterLast, now.addDuration(checkInterval)));
    }
    scheduleAt(next);
}

void Updater::checkForUpdates()
{
    runCheck(true);
}

void Updater::scheduleAt(const QDateTime &when)
{
    m_nextCheck = when;
    // A due time in the past fires at once. One more than a day away waits a day, and
    // scheduleTimerFired then looks again.
    const qint64 wait = std::clamp<qint64>(m_clock().msecsTo(when), 0,
                                           std::chrono::milliseconds(checkInterval).count());
    m_scheduleTimer.start(std::chrono::milliseconds(wait));
}

// The timer counts time the machine was awake; the clock decides whether the check is due.
void Updater::scheduleTimerFired()
{
    // While the clock is still before the due time, the timer is re-armed for the rest of the
    // wait; otherwise the check runs.
    if (m_nextCheck && m_clock() < *m_nextCheck)
        scheduleAt(*m_nextCheck);
    else
        runCheck(false);
}

void Updater::runCheck(bool userInitiated)
{
    // Set before the early return, so a user's request during a scheduled check makes that check's
    // outcome the user's.
    m_userWaiting = m_userWaiting || userInitiated;
    if (m_process)
        return;
    // No scheduled check fires while this one runs; checkEnded re-arms the timer.
    m_scheduleTimer.stop();
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // FailedToStart is the one error after which QProcess emits no finished signal; after the
        // others, the check ends through finished or the deadline.
        if (error != QProcess::FailedToStart || !m_process)
            return;
        QProcess *process = std::exchange(m_process, nullptr);
        const QString reason = process->errorString();
        process->disconnect(this);
        process->deleteLater();
        checkEnded(
            {Outcome::Kind::Failed,
             {},
             tr("Velmora could not start its update check %1: %2").arg(m_checkProgram, reason)});
    });
    connect(m_process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                QProcess *process = std::exchange(m_process, nullptr);
                process->disconnect(this);
                process->deleteLater();
                checkEnded(status == QProcess::NormalExit
                               ? outcomeOf(exitCode, process->readAllStandardOutput())
                               : Outcome{Outcome::Kind::Failed,
                                         {},
                                         tr("The update check stopped unexpectedly.")});
            });
    m_deadline.start();
    m_process->start(m_checkProgram, {m_feedUrl.toString(QUrl::FullyEncoded)}, QIODevice::ReadOnly);
}

Updater::Outcome Updater::outcomeOf(int exitCode, const QByteArray &output) const
{
    // Exit code 1 means the program wrote its failure as a sentence on standard output, which is
    // trimmed and cut to longestFailure characters. Any other non-zero code gets a generic
    // sentence.
    if (exitCode == 1) {
        return {
            Outcome::Kind::Failed, {}, QString::fromUtf8(output).trimmed().left(longestFailure)};
    }
    if (exitCode != 0)
        return {Outcome::Kind::Failed, {}, tr("The update check stopped unexpectedly.")};
    auto parsed = UpdateFeed::parse(output);
    if (const auto *failure = std::get_if<QString>(&parsed))
        return {Outcome::Kind::Failed, {}, *failure};
    UpdateFeed &feed = std::get<UpdateFeed>(parsed);
    // Only a strictly newer version counts; an equal or older one is UpToDate.
    const auto kind =
        feed.version > m_currentVersion ? Outcome::Kind::NewerVersion : Outcome::Kind::UpToDate;
    return {kind, std::move(feed), {}};
}

void Updater::checkEnded(Outcome outcome)
{
    m_deadline.stop();
    const QDateTime now = m_clock();
    // Written for every outcome, failed ones too, as seconds since the epoch.
    m_preferences.setNumber(PreferenceKey::LastUpdateCheck, double(now.toSecsSinceEpoch()));
    if (m_nextCheck)
        scheduleAt(now.addDuration(checkInterval));
    // Cleared, so the next check starts as a scheduled one.
    outcome.userInitiated = std::exchange(m_userWaiting, false);
    emit checkFinished(outcome);
}
