#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <sys/stat.h>

// The desktop's screenshot portal as a test plays it: on a session bus connection of its own in
// the test's process it owns org.freedesktop.portal.Desktop and answers each Screenshot call as
// told, one answer a call in order (the last answer again for further calls). Like a real portal
// it builds the request path from the caller's name and handle_token, and it sends the Response
// before replying to the call, which a real portal may do too: only a caller that listened before
// calling hears it.
class FakeScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    enum class Answer {
        Picture,      // response 0 with the URI of the picture, saved as a PNG file
        Cancel,       // response 1: the user cancelled
        EndOtherwise, // response 2, as when taking a picture without asking is not allowed
        Refuse,       // the portal's NotAllowed error instead of a request
        Fail,         // a plain D-Bus error instead of a request
        Silent,       // no reply at all
        WebUri,       // response 0 with a picture that is no local file
        TakeOnly,     // the request is taken and never answered, as by a dialog left open
        NamedPipe,    // response 0 with the URI of a named pipe that nothing writes to
        Oversized,    // response 0 with a picture whose header says 30,000 x 30,000 pixels
    };

    FakeScreenshotPortal(const QImage &picture, const QString &folder, QList<Answer> answers)
        : m_picture(picture)
        , m_folder(folder)
        , m_answers(std::move(answers))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("fake-portal-%1").arg(++s_count)))
    {}

    ~FakeScreenshotPortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // Takes the portal's name on the bus; false when there is no bus or the name is taken.
    bool start()
    {
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    // Whether each call so far asked for the interactive dialog.
    QList<bool> interactiveAsks() const { return m_interactiveAsks; }
    QString pictureFile() const { return m_folder + QStringLiteral("/Screenshot.png"); }

public slots:
    QDBusObjectPath Screenshot(const QString &, const QVariantMap &options,
                               const QDBusMessage &call)
    {
        const Answer answer =
            m_answers.at(std::min(m_interactiveAsks.size(), m_answers.size() - 1));
        m_interactiveAsks.append(options.value(QStringLiteral("interactive")).toBool());
        QString sender = call.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token = options
                                  .value(QStringLiteral("handle_token"),
                                         QStringLiteral("own%1").arg(m_interactiveAsks.size()))
                                  .toString();
        const QDBusObjectPath handle(QStringLiteral("/org/freedesktop/portal/desktop/request/") +
                                     sender + QLatin1Char('/') + token);
        call.setDelayedReply(true);
        switch (answer) {
        case Answer::Refuse:
            m_bus.send(
                call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                      QStringLiteral("Screenshots are not allowed")));
            return {};
        case Answer::Fail:
            m_bus.send(call.createErrorReply(QDBusError::Failed, QStringLiteral("Broken")));
            return {};
        case Answer::Silent:
            return {};
        case Answer::TakeOnly:
            break;
        case Answer::Picture:
            m_picture.save(pictureFile());
            respond(handle, 0, QUrl::fromLocalFile(pictureFile()).toString());
            break;
        case Answer::NamedPipe:
            ::mkfifo(QFile::encodeName(pictureFile()).constData(), 0600);
            respond(handle, 0, QUrl::fromLocalFile(pictureFile()).toString());
            break;
        case Answer::Oversized: {
            QFile file(pictureFile());
            if (file.open(QIODevice::WriteOnly))
                file.write("P6\n30000 30000\n255\n" + QByteArray(3 * 64, '\x7f'));
            respond(handle, 0, QUrl::fromLocalFile(pictureFile()).toString());
            break;
        }
        case Answer::WebUri:
            respond(handle, 0, QStringLiteral("https://example.org/Screenshot.png"));
            break;
        case Answer::Cancel:
            respond(handle, 1, {});
            break;
        case Answer::EndOtherwise:
            respond(handle, 2, {});
            break;
        }
        m_bus.send(call.createReply(QVariant::fromValue(handle)));
        return {};
    }

private:
    void respond(const QDBusObjectPath &handle, uint response, const QString &uri)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            handle.path(), QStringLiteral("org.freedesktop.portal.Request"), "Response");
        QVariantMap results;
        if (!uri.isEmpty())
            results.insert(QStringLiteral("uri"), uri);
        signal << response << results;
        m_bus.send(signal);
    }

    static inline int s_count = 0;
    QImage m_picture;
    QString m_folder;
    QList<Answer> m_answers;
    QDBusConnection m_bus;
    QList<bool> m_interactiveAsks;
};
