/*
 * Shows each alert for real through Alert::show, then measures it from a zero-delay timer that
 * runs while the modal box is up. The timer measures every visible label of the box against the
 * room the label got, then rejects the box. The data function supplies the message, informative
 * text and button captions. The test fails by listing each cut text with its room and need, and
 * fails again when the alert is wider than the primary screen's available area. Rejecting the box
 * also checks that closing without a button answers Cancelled.
 */
#include "Alert.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Alerts as they are shown, on whatever scale factor the test runs at (ctest runs it at 1 and 2).
class TestAlert : public QObject {
    Q_OBJECT

private slots:
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
};

namespace {

// A text of the alert that does not fit the room its label has, with the room and the need.
struct CutText {
    // The label's full text, so the failure message can say which text was cut.
    QString text;
    // The label's contents rectangle, moved into the box's coordinates so its position can also be
    // checked against the box.
    QRect room;
    // The rectangle the label's font needs for the text at the label's width; its width and height
    // are compared with room's.
    QRect needed;
};

// Walks every QLabel below the box, skipping hidden and empty ones. It keeps a label when its text
// needs more width or height than its contents rect, or when that rect reaches outside the box's
// own rect. An empty result means every text shows whole.
QList<CutText> cutTexts(const QMessageBox &box)
{
    QList<CutText> cut;
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        // Word-wrapping labels are measured with Qt::TextWordWrap so the text may break at the
        // label's width; without the flag a long line is measured at its full width and counts as
        // cut.
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        // The measuring box has the label's width and a very tall height, so the height returned
        // is what the text needs rather than what fits. For example, a text that wraps to three
        // lines at room's width reports three line heights, and fails when room holds only two.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 100000), int(label->alignment()) | wrap, label->text());
        // mapTo turns the label-local top-left into box coordinates, so a label placed partly
        // outside the box is caught even when its own text fits.
        const QRect inBox(label->mapTo(&box, room.topLeft()), room.size());
        if (needed.width() > room.width() || needed.height() > room.height() ||
            !box.rect().contains(inBox))
            cut.append({label->text(), inBox, needed});
    }
    return cut;
}

} // namespace

// The rows vary which part is long: the reason, the main message, a quoted title in the
// informative text, or lines separated by blank lines. The last two rows also give a second button
// caption.
void TestAlert::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("informativeText");
    QTest::addColumn<QString>("confirmButton");
    QTest::addColumn<QString>("cancelButton");

    const QString saveFailed =
        QStringLiteral("The file \u201Cvelmora-test.txt\u201D could not be saved.");
    QTest::newRow("Save As failed") << saveFailed << "Permission denied"
                                    << "OK"
                                    << "";
    QTest::newRow("a long reason")
        << saveFailed
        << "Velmora could not write /home/someone/Documents/Projects/2026/Quarterly planning/"
           "velmora-test.txt: No space left on device. Free some space and try again."
        << "OK"
        << "";
    QTest::newRow("a long message")
        << "Velmora cannot save your notes at the moment, because the folder that holds them "
           "cannot be written to by your user account."
        << "Nothing is lost."
        << "OK"
        << "";
    QTest::newRow("a short message over a long text")
        << "Delete this note?"
        << "\"Minutes of the meeting about the new garden shed and the neighbours' fence\" will "
           "be permanently removed."
        << "Delete"
        << "Cancel";
    QTest::newRow("lines of notes")
        << "Velmora 1.2.0 is available"
        << "You have version 0.9.0.\n\nFaster start.\nNotes can be pinned to the top of the "
           "tab bar, so that the ones you write in most stay in reach."
        << "Open Download Page"
        << "Later";
}

void TestAlert::everyTextShowsWhole()
{
    QFETCH(QString, message);
    QFETCH(QString, informativeText);
    QFETCH(QString, confirmButton);
    QFETCH(QString, cancelButton);

    bool seen = false;
    QList<CutText> cut;
    QRect alert;
    // The lambda runs from the event loop that serves the modal box, so the box is by then the
    // active modal widget. The lambda records the labels and geometry, then rejects the box so
    // that Alert::show returns.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without a modal QMessageBox, seen stays false and the QVERIFY(seen) below fails.
        if (!box)
            return;
        seen = true;
        cut = cutTexts(*box);
        // The geometry is taken before reject, so the width check below measures the alert as it
        // was shown.
        alert = box->geometry();
        box->reject();
    });
    const Alert::Answer answer = Alert::show(
        nullptr, {Alert::Style::Critical, message, informativeText, confirmButton, cancelButton});
    // Closed without a button is no confirmation, whatever the buttons.
    QCOMPARE(answer, Alert::Answer::Cancelled);

    QVERIFY(seen);
    QStringList described;
    // Each cut text becomes one readable phrase, e.g. "…" has 200x16 at 10,20 and needs 260x16,
    // and all of them are joined with semicolons into the failure message.
    for (const CutText &text : std::as_const(cut)) {
        described.append(QString("\"%1\" has %2x%3 at %4,%5 and needs %6x%7")
                             .arg(text.text)
                             .arg(text.room.width())
                             .arg(text.room.height())
                             .arg(text.room.x())
                             .arg(text.room.y())
                             .arg(text.needed.width())
                             .arg(text.needed.height()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(described.join("; ")));
    // availableGeometry leaves out the screen areas the desktop reserves, so the alert must fit
    // the part a window can use.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(alert.width() <= screen.width(),
             qPrintable(QString("the alert is %1 wide on a screen %2 wide")
                            .arg(alert.width())
                            .arg(screen.width())));
}

QTEST_MAIN(TestAlert)
#include "tst_Alert.moc"
