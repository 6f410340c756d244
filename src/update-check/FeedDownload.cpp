/*
 * Downloads one small document with QNetworkAccessManager and hands it, or a sentence for the
 * user, to a callback at most once per start. start() checks the URL, sends a GET whose redirects
 * wait for approval, and connects the reply's signals. readBody gathers the data under the size
 * limit, and replyFinished sorts the outcome into HTTP status, TLS, redirect and network errors.
 * Every path ends in finish(), which detaches and aborts the reply before calling the callback.
 */
#include "FeedDownload.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

namespace {

// The reply is aborted when no data moves for this long; the limit is not on the whole download.
constexpr int transferTimeoutMs = 30000;

QString insecureAddress()
{
    return FeedDownload::tr(
        "The update server gave an address that is not secure (HTTPS): Velmora did not follow it.");
}

} // namespace

FeedDownload::FeedDownload(QObject *parent)
    : QObject(parent)
{}

bool FeedDownload::isAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") &&
           (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            QHostAddress(url.host()).isLoopback());
}

void FeedDownload::start(const QUrl &url, std::function<void(const Result &)> done)
{
    m_done = std::move(done);
    if (!isAllowed(url)) {
        // Deferred so that done never runs before start returns, the same as on the network paths.
        QTimer::singleShot(0, this, [this] {
            finish(tr("The update address is not a secure (HTTPS) web address."));
        });
        return;
    }
    QNetworkRequest request(url);
    // With this policy the reply stops at each redirect until redirectAllowed is emitted, which
    // the redirected handler does only for allowed targets.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    m_reply = m_network.get(request);
    // Without a bound the network thread reads on ahead of us into memory, however long the body
    // runs; with one it reads no more than the limit until we take it.
    m_reply->setReadBufferSize(maximumSize + 1);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        // Emitting the reply's own signal lets it follow the redirect. A refused target goes to
        // finish, which aborts the reply.
        if (isAllowed(target))
            emit m_reply->redirectAllowed();
        else
            finish(insecureAddress());
    });
    // ignoreSslErrors is never called, so these errors end the handshake. Their text is kept for
    // the message in replyFinished.
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        QStringList problems;
        for (const QSslError &error : errors)
            problems.append(error.errorString());
        m_tlsProblems = problems.join(QLatin1String(" "));
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses early by declared length. A body without Content-Length, or one longer than
        // declared, is caught in readBody.
        if (length.isValid() && length.toLongLong() > maximumSize)
            finish(tr("The update information is larger than 64 KB."));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &FeedDownload::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &FeedDownload::replyFinished);
}

void FeedDownload::readBody()
{
    m_body.append(m_reply->readAll());
    // The read buffer holds maximumSize + 1 bytes, so an oversize body shows at least one byte too
    // many: 65,537 bytes is more than 65,536 and is refused.
    if (m_body.size() > maximumSize)
        finish(tr("The update information is larger than 64 KB."));
}

void FeedDownload::replyFinished()
{
    // finish may already have cleared m_reply.
    if (!m_reply)
        return;
    // Drains the last buffered data, which may itself finish on size and clear m_reply again.
    readBody();
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason =
        m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    const QNetworkReply::NetworkError error = m_reply->error();
    // Checked before network errors, so a 404 reads "HTTP 404 Not Found" rather than the reply's
    // generic text. A status of 0, meaning no HTTP answer, falls through.
    if (status >= 300) {
        finish(tr("The update server answered with an error: HTTP %1%2.")
                   .arg(status)
                   .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason));
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
        finish(tr("The update server could not prove its identity: %1")
                   .arg(m_tlsProblems.isEmpty() ? m_reply->errorString() : m_tlsProblems));
    } else if (error == QNetworkReply::InsecureRedirectError) {
        finish(insecureAddress());
    } else if (error != QNetworkReply::NoError) {
        finish(tr("Velmora could not reach the update server: %1").arg(m_reply->errorString()));
    } else {
        finish(m_body);
    }
}

void FeedDownload::finish(const Result &result)
{
    if (m_reply) {
        // m_reply is cleared and the signals are disconnected before abort(), so the finished
        // signal abort raises cannot re-enter replyFinished. deleteLater is used because finish
        // can run inside one of the reply's own signals.
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_done)
        std::exchange(m_done, nullptr)(result);
}
