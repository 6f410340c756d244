#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <variant>

class QNetworkReply;

// Fetches the update feed: one small document, over HTTPS with the system's certificate checks.
// Plain HTTP is taken only from this machine's own loopback addresses, and a redirect is followed
// only to an address allowed the same way. More than 64 KB is refused, and no more than that is
// read into memory, however long the body runs.
class FeedDownload : public QObject {
    Q_OBJECT

public:
    // The document, or a sentence for the user that says why there is none.
    using Result = std::variant<QByteArray, QString>;

    static constexpr qint64 maximumSize = 64 * 1024;

    explicit FeedDownload(QObject *parent = nullptr);

    // Starts fetching `url`; `done` is called once, on a later turn of the event loop.
    void start(const QUrl &url, std::function<void(const Result &)> done);

    // HTTPS, or HTTP to localhost or a loopback address.
    static bool isAllowed(const QUrl &url);

private:
    void finish(const Result &result);
    void readBody();
    void replyFinished();

    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    QString m_tlsProblems;
    std::function<void(const Result &)> m_done;
};
