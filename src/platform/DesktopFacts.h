#pragma once

#include "DesktopCheck.h"

#include <QObject>

class QDBusVariant;

// What this desktop offers (DesktopCheck::Facts), found without waiting on the bus or the X
// server: everything is asked once as this is made, the bus's part again when its service starts
// or ends there (the StatusNotifierWatcher, the desktop portal), and the X server's part again on
// askDisplay(). The answers come on later turns of the event loop, each told by changed(); until
// the portal answers (or for 25 seconds), the facts say it is pending. Needs no display and no
// application object beyond QCoreApplication.
class DesktopFacts : public QObject {
    Q_OBJECT

public:
    explicit DesktopFacts(QObject *parent = nullptr);

    // What is known now, with the recognition models and the autostart entry as they are on disk
    // now.
    DesktopCheck::Facts facts() const;

    // Every question asked has its answer, or has given up waiting.
    bool isSettled() const;

    // Asks the X server again whether it answers and has an XEmbed tray.
    void askDisplay();

signals:
    void changed();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void askWatcher();
    void askPortal();
    // One of the portal's answers of the latest round came.
    void portalAnswered();

    DesktopCheck::Facts m_facts;
    // The questions that wait for their answers, and the rounds of questions asked: an answer of
    // an earlier round than the latest is not taken.
    int m_displayAsks = 0;
    int m_displayRound = 0;
    int m_watcherAsks = 0;
    int m_portalAsks = 0;
    int m_portalRound = 0;
};
