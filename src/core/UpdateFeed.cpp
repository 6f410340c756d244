/*
 * Checks a JSON update feed in three steps: shape and types, then version syntax, then download
 * address. It returns either the parsed feed or the first failure as a translated sentence.
 */
#include "UpdateFeed.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

std::variant<UpdateFeed, QString> UpdateFeed::parse(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue url = object.value(QLatin1String("url"));
    const QJsonValue notes = object.value(QLatin1String("notes"));
    // A document that is not an object yields an empty object, so the isObject test and the field
    // type tests share one message. A missing "notes" passes and becomes an empty string in the
    // result.
    if (!document.isObject() || !version.isString() || !url.isString() ||
        !(notes.isString() || notes.isUndefined()))
        return QCoreApplication::translate("UpdateFeed",
                                           "The update information could not be read.");

    const std::optional<VersionNumber> number = VersionNumber::parse(version.toString());
    // Only the first 40 characters of the unreadable version are echoed back to the user.
    if (!number) {
        return QCoreApplication::translate(
                   "UpdateFeed", "The update information names a version Velmora cannot read: "
                                 "\u201C%1\u201D.")
            .arg(version.toString().left(40));
    }
    const QUrl page(url.toString(), QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != QLatin1String("https") || page.host().isEmpty())
        return QCoreApplication::translate(
            "UpdateFeed", "The update information gives a download address that is not a "
                          "secure (HTTPS) web address.");
    return UpdateFeed{*number, page, notes.toString()};
}
