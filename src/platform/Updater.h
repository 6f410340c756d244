#pragma once

#include "Preferences.h"
#include "UpdateFeed.h"
#include "VersionNumber.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QProcess;

// Tells whether a newer Velmora is out; it never downloads or runs anything. The feed (see
// UpdateFeed) is fetched by a program of its own, velmora-update-check, so that the network
// libraries load only while a check runs and leave with it.
//
// Checks run when the user asks, and on a schedule once started: a few seconds after the start,
// unless the last check was less than a day ago, and then once a day. The time of every check,
// whatever its outcome, is kept under "lastUpdateCheck"; nothing else is written. Main thread only.
class Updater : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    struct Outcome {
        enum class Kind { NewerVersion, UpToDate, Failed };
        Kind kind = Kind::Failed;
        // What the feed announced; unset when the check failed.
        UpdateFeed feed;
        // Why the check failed, as a sentence for the user.
        QString failure;
        // The user asked for this check, so the user hears of its outcome whatever it is.
        bool userInitiated = false;
    };

    // `checkProgram`: the path of velmora-update-check. `clock` tells the time of day.
    Updater(QString checkProgram, QUrl feedUrl, VersionNumber currentVersion,
            Preferences preferences, Clock clock = &QDateTime::currentDateTimeUtc,
            QObject *parent = nullptr);
    ~Updater() override;

    // Starts the scheduled checks; the first one runs `startDelay` from now at the earliest.
    void startScheduledChecks(std::chrono::milliseconds startDelay = std::chrono::seconds(5));

    // The user's check: runs now, or, while a check runs, makes that one the user's.
    void checkForUpdates();

    // When the next scheduled check runs; none before the scheduled checks start.
    std::optional<QDateTime> nextScheduledCheck() const { return m_nextCheck; }

    QUrl feedUrl() const { return m_feedUrl; }

signals:
    void checkFinished(const Updater::Outcome &outcome);

private:
    void runCheck(bool userInitiated);
    void checkEnded(Outcome outcome);
    Outcome outcomeOf(int exitCode, const QByteArray &output) const;
    void scheduleAt(const QDateTime &when);
    void scheduleTimerFired();

    const QString m_checkProgram;
    const QUrl m_feedUrl;
    const VersionNumber m_currentVersion;
    Preferences m_preferences;
    const Clock m_clock;
    QProcess *m_process = nullptr;
    bool m_userWaiting = false;
    // A check that hangs is ended after a while.
    QTimer m_deadline;
    QTimer m_scheduleTimer;
    std::optional<QDateTime> m_nextCheck;
};
