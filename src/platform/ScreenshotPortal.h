#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <variant>

class PortalRequest;

// A picture of the whole desktop from the desktop's screenshot portal (the Screenshot interface
// of org.freedesktop.portal.Desktop on the session bus), for sessions in which the application
// cannot grab other programs' windows itself. It asks without the portal's dialog first; when the
// portal answers that it needs the user (it refuses, or ends the request neither with a picture
// nor by the user's cancel), it asks once more with the dialog. A request without the dialog that
// ends as cancelled was cancelled by no one: the desktop failed to take the picture (KDE's
// backend of Plasma 5.27 does so now and then), and it is asked again, up to three times in all.
//
// The picture file the portal names is read and left where it is: the portal keeps it for the
// desktop (often in the user's Pictures folder), and nothing says it is ours to delete. Only a
// regular file is read, opened so that nothing can make the open wait (a named pipe would wait for
// a writer for good).
class ScreenshotPortal : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        // The user cancelled the portal's dialog.
        Cancelled,
        // The portal answered, but the desktop took no picture.
        Failed,
        // No portal answered (none on the bus, an error, no reply in time), or its answer held no
        // picture that can be read here.
        Unavailable,
        // The portal took the request but gave no answer within the response deadline; the
        // request was closed.
        TimedOut,
        // The portal's picture is larger than a picture may be here; reading it would take more
        // memory than any screen's picture needs.
        TooLarge,
    };
    using Result = std::variant<QImage, Failure>;
    using Completion = std::function<void(const Result &)>;

    // `replyTimeout` bounds the wait for the portal to take a request; `responseDeadline` the
    // whole request, the user's time in the portal's dialog included, so it is generous.
    explicit ScreenshotPortal(std::chrono::milliseconds replyTimeout = std::chrono::seconds(5),
                              std::chrono::milliseconds responseDeadline = std::chrono::minutes(3),
                              QObject *parent = nullptr);

    std::chrono::milliseconds responseDeadline() const;

    // Asks for a picture of the desktop. `completion` is called exactly once, on a later turn of
    // the event loop, unless this object is destroyed first. One request at a time: a request
    // made while one runs ends as Unavailable.
    void request(Completion completion);

private:
    void ask(bool interactive);
    void onFailed(const QString &errorName);
    void onResponse(uint response, const QVariantMap &results);
    void finish(const Result &result);
    void finishLater(Completion completion, Failure failure);

    void giveUp();
    static Result readPicture(const QString &path);

    const std::chrono::milliseconds m_replyTimeout;
    QTimer m_deadline;
    Completion m_completion;
    bool m_interactive = false;
    // The requests without the dialog that the desktop failed, in this request.
    int m_failedGrabs = 0;
    // The request asked last, while it runs.
    PortalRequest *m_request = nullptr;
};
