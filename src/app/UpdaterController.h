#pragma once

#include "Preferences.h"
#include "Updater.h"

#include <QObject>
#include <QUrl>

#include <memory>

// The update check as the user meets it. There is an updater only when an address for the
// update feed is known: the preference "updateFeedURL" when it is set (empty turns checks off),
// else the address the build was given. It tells the user of a newer version whenever a check
// finds one, and of the other outcomes only when the user asked for the check.
class UpdaterController : public QObject {
    Q_OBJECT

public:
    UpdaterController(Preferences preferences, QString checkProgram, QObject *parent = nullptr);
    ~UpdaterController() override;

    // Starts the updater's scheduled checks.
    void start();

    // The updater, or none without a feed.
    Updater *updater() const { return m_updater.get(); }

    // Where the feed is read from; empty when there is none.
    static QUrl feedUrl(const Preferences &preferences);
    // The program that fetches the feed: beside the application when installed, else where the
    // build put it.
    static QString checkProgram();

private:
    void tell(const Updater::Outcome &outcome);

    std::unique_ptr<Updater> m_updater;
};
