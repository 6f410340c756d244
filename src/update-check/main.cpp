// velmora-update-check URL: fetches the update feed at URL for the application, in a process of
// its own so that the network libraries never load into the application. Writes the feed to its
// standard output and ends with 0, or writes a sentence for the user that says why there is none
// and ends with 1.

#include "FeedDownload.h"
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    InterfaceLanguage::install(app);
    if (argc != 2)
        return 2;
    FeedDownload download;
    download.start(QUrl(QString::fromLocal8Bit(argv[1]), QUrl::StrictMode),
                   [](const FeedDownload::Result &result) {
                       const auto *feed = std::get_if<QByteArray>(&result);
                       QFile out;
                       if (!out.open(stdout, QIODevice::WriteOnly) ||
                           out.write(feed ? *feed : std::get<QString>(result).toUtf8()) < 0 ||
                           !out.flush()) {
                           QCoreApplication::exit(2);
                           return;
                       }
                       QCoreApplication::exit(feed ? 0 : 1);
                   });
    return app.exec();
}
