// The desktop's screenshot portal over D-Bus, against a fake portal on the test's own session bus
// (a bus from which nothing can be started, so "no portal" means none).

#include "FakeScreenshotPortal.h"
#include "ScreenshotPortal.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using Answer = FakeScreenshotPortal::Answer;
using Failure = ScreenshotPortal::Failure;

// Lets Answer be stored in the QList columns of the data table.
Q_DECLARE_METATYPE(FakeScreenshotPortal::Answer)

class TestScreenshotPortal : public QObject {
    Q_OBJECT

private slots:
    void answersOfThePortal_data();
    void answersOfThePortal();
    void noPortalOnTheBus();
    void oneRequestAtATime();
};

namespace {

QImage desktopPicture()
{
    // The yellow block breaks the symmetry, so a flipped or shifted image fails the comparison.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QPainter(&picture).fillRect(10, 5, 20, 30, Qt::yellow);
    return picture;
}

// Requests once and waits for the answer: nothing when none came, or when it came already inside
// the request.
std::optional<ScreenshotPortal::Result> requestOnce(ScreenshotPortal &portal)
{
    std::optional<ScreenshotPortal::Result> result;
    portal.request([&](const ScreenshotPortal::Result &delivered) { result = delivered; });
    // A callback run inside request() counts as failure, so every caller also checks that the
    // answer arrives later. qWaitFor gives up after its default five seconds.
    if (result || !QTest::qWaitFor([&] { return result.has_value(); }))
        return std::nullopt;
    return result;
}

} // namespace

void TestScreenshotPortal::answersOfThePortal_data()
{
    // The fake's answers in order. Each entry in the second column is one request sent to the
    // fake, true when it asked with the dialog.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QList<bool>>("interactiveAsks");
    // A picture, or why there is none.
    QTest::addColumn<std::optional<Failure>>("failure");

    // An empty optional: a picture is expected.
    const std::optional<Failure> picture;
    QTest::newRow("picture without the dialog")
        << QList{Answer::Picture} << QList{false} << picture;
    QTest::newRow("needs the dialog: asked again with it")
        << QList{Answer::EndOtherwise, Answer::Picture} << QList{false, true} << picture;
    QTest::newRow("refused without the dialog: asked again with it")
        << QList{Answer::Refuse, Answer::Picture} << QList{false, true} << picture;
    // Cancelled without a dialog: the desktop's own grab failed, as Plasma 5.27's now and then
    // does.
    QTest::newRow("the desktop's grab fails once: asked again without the dialog")
        << QList{Answer::Cancel, Answer::Picture} << QList{false, false} << picture;
    // One listed answer serves three requests, all without the dialog: the first and two more
    // tries, then Failed.
    QTest::newRow("the desktop's grab fails each time")
        << QList{Answer::Cancel} << QList{false, false, false} << std::optional(Failure::Failed);
    QTest::newRow("user cancels the dialog")
        << QList{Answer::EndOtherwise, Answer::Cancel} << QList{false, true}
        << std::optional(Failure::Cancelled);
    // Ending otherwise both without and with the dialog gives Failed.
    QTest::newRow("no picture with the dialog either")
        << QList{Answer::EndOtherwise} << QList{false, true} << std::optional(Failure::Failed);
    QTest::newRow("refused with the dialog too")
        << QList{Answer::Refuse} << QList{false, true} << std::optional(Failure::Unavailable);
    QTest::newRow("an error") << QList{Answer::Fail} << QList{false}
                              << std::optional(Failure::Unavailable);
    // Silent and TakeOnly differ: no reply to the call at all, against a request taken but never
    // answered.
    QTest::newRow("no reply in time")
        << QList{Answer::Silent} << QList{false} << std::optional(Failure::Unavailable);
    QTest::newRow("taken, never answered")
        << QList{Answer::TakeOnly} << QList{false} << std::optional(Failure::TimedOut);
    QTest::newRow("a picture that is no local file")
        << QList{Answer::WebUri} << QList{false} << std::optional(Failure::Unavailable);
    // Opening a named pipe for reading waits for a writer: it must not be opened so.
    QTest::newRow("a named pipe") << QList{Answer::NamedPipe} << QList{false}
                                  << std::optional(Failure::Unavailable);
    // The fake's oversized picture must be turned down with TooLarge.
    QTest::newRow("larger than a picture may be")
        << QList{Answer::Oversized} << QList{false} << std::optional(Failure::TooLarge);
}

void TestScreenshotPortal::answersOfThePortal()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QList<bool>, interactiveAsks);
    QFETCH(std::optional<Failure>, failure);

    QTemporaryDir folder;
    FakeScreenshotPortal fake(desktopPicture(), folder.path(), answers);
    QVERIFY(fake.start());
    // These two durations are what the Silent and TakeOnly rows run into. They keep those rows
    // inside the five seconds requestOnce waits.
    ScreenshotPortal portal(500ms, 2s);
    const auto result = requestOnce(portal);
    QVERIFY(result);

    QCOMPARE(fake.interactiveAsks(), interactiveAsks);
    if (failure) {
        QVERIFY(std::holds_alternative<Failure>(*result));
        QCOMPARE(std::get<Failure>(*result), *failure);
        return;
    }
    QVERIFY(std::holds_alternative<QImage>(*result));
    // Converted so the delivered pixels are compared whatever format they came in.
    QCOMPARE(std::get<QImage>(*result).convertToFormat(QImage::Format_RGB32), desktopPicture());
    // The portal's file is the desktop's, not ours.
    QVERIFY(QFileInfo::exists(fake.pictureFile()));
}

// No fake is started, and nothing can be started on this bus.
void TestScreenshotPortal::noPortalOnTheBus()
{
    ScreenshotPortal portal;
    const auto result = requestOnce(portal);
    QVERIFY(result);
    QVERIFY(std::holds_alternative<Failure>(*result));
    QCOMPARE(std::get<Failure>(*result), Failure::Unavailable);
}

// A second request while the first is still pending must fail at once. It is still delivered
// later, and the first request must go on to deliver its picture.
void TestScreenshotPortal::oneRequestAtATime()
{
    QTemporaryDir folder;
    FakeScreenshotPortal fake(desktopPicture(), folder.path(), {Answer::Picture});
    QVERIFY(fake.start());
    ScreenshotPortal portal;
    std::optional<ScreenshotPortal::Result> first;
    portal.request([&](const ScreenshotPortal::Result &result) { first = result; });
    const auto second = requestOnce(portal);
    QVERIFY(second);
    QVERIFY(std::holds_alternative<Failure>(*second));
    QCOMPARE(std::get<Failure>(*second), Failure::Unavailable);
    // The first request's answer arrives only after the second has been turned down.
    QTRY_VERIFY(first);
    QVERIFY(std::holds_alternative<QImage>(*first));
    // The second request never reached the fake.
    QCOMPARE(fake.interactiveAsks().size(), 1);
}

QTEST_MAIN(TestScreenshotPortal)
#include "tst_ScreenshotPortal.moc"
