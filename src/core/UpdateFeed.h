#pragma once

#include "VersionNumber.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <variant>

// What the update feed announces: the newest version, the page it is downloaded from and its
// release notes. The feed is a JSON object such as
//   {"version": "1.2.0", "url": "https://example.org/releases/1.2.0", "notes": "..."}
// where "notes" may be left out.
struct UpdateFeed {
    VersionNumber version;
    QUrl downloadPage;
    QString notes;

    // The feed, or a sentence for the user that says what is wrong with it. The download page
    // must be an HTTPS address: the user's browser opens it.
    static std::variant<UpdateFeed, QString> parse(const QByteArray &json);
};
