/*
 * Widget tests for a NoteView that edits one note of a NotesStore. They check that every edit
 * reaches the store exactly, and that the note's direction mode (Auto, Ltr, Rtl) lays out the body
 * lines, the caret, the arrow keys, the title field and the find bar. Before each test, init()
 * makes a fresh TestHome, store and note. Most tests first write text or a direction through the
 * store, then call showView() to build and expose the view, so the view opens on that state. Pixel
 * helpers grab a widget onto white and read its dark pixels to tell where text is painted or which
 * way a chevron points.
 */
#include "CommandTable.h"
#include "FindBar.h"
#include "LaunchedApp.h"
#include "NoteTextEditor.h"
#include "NoteView.h"
#include "TestHome.h"
#include "TestSeed.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>

namespace {
// Right-to-left sample text used across the tests.
const QString arabic = QString::fromUtf8("مرحبا بالعالم");

// Lines whose first and last words lie in runs of different directions, so that the order the
// words are drawn in shows the line's own direction.
const QString hebrewLine = QString::fromUtf8("שלום לכולם from Dana");
// Starts with a Latin word but holds a Hebrew run, so its first strong letter is Latin.
const QString latinLine = QString::fromUtf8("Meeting with שרה לוי at 10 am");
const QString arabicLine = QString::fromUtf8("موعد مع Ahmed");
// Digits and spaces only: the line has no strong letter of its own.
const QString digitsLine = QStringLiteral("2024 10 11");

// Types text one character at a time, as a keyboard does; works for any script.
void type(QWidget *widget, const QString &text)
{
    // Each character is sent as text with Key_unknown, so letters that have no Qt key code still
    // arrive as typed input.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, c, Qt::NoModifier);
}

// Where the caret is drawn, relative to the middle of the editor's viewport.
bool caretOnRight(const NoteTextEditor &editor)
{
    // The caret's centre is compared with half the viewport width.
    return editor.cursorRect().center().x() > editor.viewport()->width() / 2;
}

// The half of a line edit its text (or placeholder) is painted in: "left", "right", "both" or
// "none", read from the pixels darker than the light background it is laid on.
QString paintedSide(QLineEdit *field)
{
    const QPixmap grabbed = field->grab();
    // Drawing the grab onto white RGB32 turns any transparent pixels light, so only painted marks
    // count.
    QImage painted(grabbed.size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter(&painted).drawPixmap(0, 0, grabbed);
    int left = painted.width();
    int right = -1;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            // A pixel counts as painted when its gray value is below 200. For a 200 px wide field
            // with dark pixels only in x 10 to 60, right is 60, which is below the middle of 100,
            // so the answer is "left".
            if (qGray(painted.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const int middle = painted.width() / 2;
    // right stays -1 only when no pixel was dark.
    if (right < 0)
        return QStringLiteral("none");
    return right < middle  ? QStringLiteral("left")
           : left > middle ? QStringLiteral("right")
                           : QStringLiteral("both");
}

// The way a chevron painted on a button points: to the side where its strokes meet, which is the
// side where its darkest column is shortest.
QString pointing(QWidget *button)
{
    const QPixmap grabbed = button->grab();
    QImage painted(grabbed.size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter(&painted).drawPixmap(0, 0, grabbed);
    const auto columnHeight = [&painted](int x) {
        int top = painted.height();
        int bottom = -1;
        for (int y = 0; y < painted.height(); ++y) {
            // A stricter threshold than paintedSide's: only pixels darker than gray 160 count as
            // strokes.
            if (qGray(painted.pixel(x, y)) < 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // A column with no stroke gives -1 minus the height, which is negative, and the loops
        // below treat that as blank.
        return bottom - top;
    };
    // Blank columns are trimmed from both ends, and the outermost inked columns are compared. A
    // chevron's tip column is short and its open end is tall, so a shorter left column means it
    // points left.
    int left = 0;
    while (left < painted.width() && columnHeight(left) < 0)
        ++left;
    int right = painted.width() - 1;
    while (right > left && columnHeight(right) < 0)
        --right;
    // Fewer than two inked columns leave no direction to read.
    if (right <= left)
        return QStringLiteral("nowhere");
    return columnHeight(left) < columnHeight(right) ? QStringLiteral("left")
                                                    : QStringLiteral("right");
}

// The half the caret is drawn in, at the end of the field's text.
QString caretSide(QLineEdit *field)
{
    // Moves the caret to the end of the text without selecting.
    field->end(false);
    // The input-method query gives the caret rectangle in the field's own coordinates.
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.center().x() > field->width() / 2 ? QStringLiteral("right")
                                                   : QStringLiteral("left");
}

// The open context menu's writing-direction rows, the checked one marked "*".
QStringList directionRows()
{
    // The open context menu is the active popup. With no popup open, the list is empty.
    const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList rows;
    if (const auto *directions = menu->findChild<QMenu *>(QStringLiteral("writingDirectionMenu"))) {
        for (const QAction *row : directions->actions())
            rows.append((row->isChecked() ? QStringLiteral("* ") : QString()) + row->text());
    }
    return rows;
}

QAction *directionRow(const QString &title)
{
    // Assumes a popup is open. The caller waits for one before calling.
    const auto *directions = QApplication::activePopupWidget()->findChild<QMenu *>(
        QStringLiteral("writingDirectionMenu"));
    for (QAction *row : directions ? directions->actions() : QList<QAction *>()) {
        // Matched by prefix, because row texts may end in a tab and a shortcut.
        if (row->text().startsWith(title))
            return row;
    }
    return nullptr;
}

void openContextMenu(QPlainTextEdit *editor)
{
    // A point inside the viewport. The event is delivered synchronously to the viewport, which
    // opens the editor's context menu.
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor->viewport(), &event);
}
} // namespace

class TestNoteEditor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyEditReachesTheStoreExactly();
    void storedCarriageReturnsAreKeptUntilEdited();
    void outsideChangeKeepsTheSelection();
    void restyleFollowsDirection_data();
    void restyleFollowsDirection();
    void restyleLeavesUndoAndSelectionAlone();
    void eachLineInItsDirection_data();
    void eachLineInItsDirection();
    void lineDirectionFollowsTyping();
    void arrowKeysFollowTheLine_data();
    void arrowKeysFollowTheLine();
    void titleFollowsTheBody();
    void titleIsPaintedOnItsSide();
    void pastedLineBreaksBecomeSpaces_data();
    void pastedLineBreaksBecomeSpaces();
    void contextMenuSetsTheDirection();
    void findAsYouTypeAndWrapAround();
    void findBarFollowsTheNote();

private:
    // The view is made only by showView(), and it holds a reference to m_store, so it must be
    // destroyed first.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<NotesStore> m_store;
    Note m_note;
    CommandTable m_commands;
    std::unique_ptr<NoteView> m_view;

    // Valid only after showView().
    NoteTextEditor *editor() const { return m_view->editor(); }
    // Reads the stored text directly, bypassing the editor, and expects the note to exist.
    QString storedText() const { return m_store->note(m_note.id)->text; }
    void showView();
    QStringList drawnDirections() const;
};

void TestNoteEditor::init()
{
    m_home = std::make_unique<TestHome>();
    m_store = std::make_unique<NotesStore>();
    m_note = m_store->addNote();
}

void TestNoteEditor::cleanup()
{
    // The view goes first because it refers to the store.
    m_view.reset();
    m_store.reset();
    m_home.reset();
}

void TestNoteEditor::showView()
{
    m_view = std::make_unique<NoteView>(m_note.id, *m_store, m_commands);
    m_view->resize(400, 300);
    m_view->show();
    // The window must be exposed so that the geometry, caret rectangles and grabbed pixels are
    // real.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Key clicks go to the focused editor.
    editor()->setFocus();
}

void TestNoteEditor::everyEditReachesTheStoreExactly()
{
    showView();
    QTest::keyClicks(editor(), "first line");
    QTest::keyClick(editor(), Qt::Key_Return);
    type(editor(), arabic);
    // Return is stored as a single "\n".
    QCOMPARE(storedText(), "first line\n" + arabic);

    // Characters a plain-text conversion would change: no-break space and line separator.
    editor()->insertPlainText(QString::fromUtf8("a\u00A0b\u2028c"));
    // They reach the store unchanged.
    QCOMPARE(storedText(), "first line\n" + arabic + QString::fromUtf8("a\u00A0b\u2028c"));

    // Styled text arrives plain.
    auto *styled = new QMimeData;
    styled->setHtml(QStringLiteral("<p><b>bold</b> <i>it</i></p>"));
    styled->setText(QStringLiteral("bold it"));
    QApplication::clipboard()->setMimeData(styled);
    QTextCursor start = editor()->textCursor();
    start.setPosition(0);
    editor()->setTextCursor(start);
    editor()->paste();
    // The paste went in at position 0 and carries only the text, with no markup.
    QVERIFY(storedText().startsWith(QStringLiteral("bold it")));
    QVERIFY(!editor()->toPlainText().contains(QLatin1Char('<')));

    // Random edits anywhere, undo and redo included: the store always holds the editor's text.
    TestSeed seed;
    QRandomGenerator *random = seed.random();
    for (int i = 0; i < 200; ++i) {
        QTextCursor cursor = editor()->textCursor();
        // characterCount includes the final paragraph separator, so end is the last caret
        // position. For "ab" it is 3 minus 1, giving 2, and bounded(end + 1) picks from 0 to 2.
        const int end = editor()->document()->characterCount() - 1;
        cursor.setPosition(int(random->bounded(end + 1)));
        cursor.setPosition(int(random->bounded(end + 1)), QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
        // bounded(6) yields 0 to 5. Case 5 types, alternating "xy" with three Arabic characters
        // according to whether i is odd.
        switch (random->bounded(6)) {
        case 0:
            QTest::keyClick(editor(), Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(editor(), Qt::Key_Delete);
            break;
        case 2:
            QTest::keyClick(editor(), Qt::Key_Return);
            break;
        case 3:
            editor()->undo();
            break;
        case 4:
            editor()->redo();
            break;
        default:
            type(editor(), i % 2 ? QStringLiteral("xy") : arabic.left(3));
        }
        // Checked after every step, so any edit path that fails to reach the store fails at the
        // step that caused it.
        QCOMPARE(storedText(), editor()->noteText());
    }
    editor()->selectAll();
    QTest::keyClick(editor(), Qt::Key_Delete);
    QCOMPARE(storedText(), QString());
}

void TestNoteEditor::storedCarriageReturnsAreKeptUntilEdited()
{
    m_store->textBinding(m_note.id).write(QStringLiteral("one\r\ntwo"));
    showView();
    // Only showing the note does not rewrite the "\r\n".
    QCOMPARE(storedText(), QStringLiteral("one\r\ntwo")); // showing the note changes nothing
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "!");
    // The first edit stores the editor's text, in which the CR no longer exists: "one\r\ntwo"
    // becomes "one\ntwo!".
    QCOMPARE(storedText(), QStringLiteral("one\ntwo!"));
    QTest::keyClicks(editor(), "?");
    QCOMPARE(storedText(), QStringLiteral("one\ntwo!?"));
}

void TestNoteEditor::outsideChangeKeepsTheSelection()
{
    m_store->textBinding(m_note.id).write(QStringLiteral("0123456789"));
    showView();
    QTextCursor selection = editor()->textCursor();
    selection.setPosition(2);
    selection.setPosition(5, QTextCursor::KeepAnchor);
    editor()->setTextCursor(selection);

    // A write from outside replaces the text but keeps the selection by position, 2 to 5.
    m_store->textBinding(m_note.id).write(QStringLiteral("abcdefghij"));
    QCOMPARE(editor()->toPlainText(), QStringLiteral("abcdefghij"));
    QCOMPARE(editor()->textCursor().selectionStart(), 2);
    QCOMPARE(editor()->textCursor().selectionEnd(), 5);

    m_store->textBinding(m_note.id).write(QStringLiteral("abc"));
    QCOMPARE(editor()->textCursor().selectionStart(), 2);
    // Against "abc", start 2 is still valid and end 5 is clamped to 3.
    QCOMPARE(editor()->textCursor().selectionEnd(), 3); // clamped to the shorter text
    QCOMPARE(storedText(), QStringLiteral("abc"));
}

void TestNoteEditor::restyleFollowsDirection_data()
{
    QTest::addColumn<NoteDirection>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("expected");
    // Auto follows the text, with an empty note counting as left-to-right. Rtl and Ltr override
    // the text's own direction.
    QTest::newRow("auto, empty") << NoteDirection::Auto << QString() << Qt::LeftToRight;
    QTest::newRow("auto, Arabic") << NoteDirection::Auto << arabic << Qt::RightToLeft;
    QTest::newRow("auto, English") << NoteDirection::Auto << "Hello" << Qt::LeftToRight;
    QTest::newRow("rtl, English") << NoteDirection::Rtl << "Hello\nworld" << Qt::RightToLeft;
    QTest::newRow("rtl, empty") << NoteDirection::Rtl << QString() << Qt::RightToLeft;
    QTest::newRow("ltr, Arabic") << NoteDirection::Ltr << arabic << Qt::LeftToRight;
}

void TestNoteEditor::restyleFollowsDirection()
{
    QFETCH(NoteDirection, mode);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, expected);
    m_store->textBinding(m_note.id).write(text);
    showView();

    // Set after the view is shown, and back: both ways restyle the open editor.
    for (const NoteDirection step : {mode, NoteDirection::Ltr, mode}) {
        m_store->setDirection(step, m_note.id);
        // An Ltr step is always left-to-right. The other steps expect the row's direction.
        const auto direction = step == NoteDirection::Ltr ? Qt::LeftToRight : expected;
        QCOMPARE(editor()->appliedDirection(), direction);
        // An automatic note leaves each paragraph its own direction.
        const QTextOption option = editor()->document()->defaultTextOption();
        // Auto leaves the document's direction Auto so that each paragraph decides. Fixed modes
        // set it outright.
        QCOMPARE(option.textDirection(),
                 step == NoteDirection::Auto ? Qt::LayoutDirectionAuto : direction);
        // AlignAbsolute makes Left and Right mean screen sides, so they are not mirrored by the
        // text direction.
        QCOMPARE(option.alignment(),
                 Qt::AlignAbsolute |
                     (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        // The caret sits on the fixed side, at the start and at the end of the text, and so does
        // every line: a right-to-left note right-aligns a line that starts with a Latin letter.
        for (const auto move : {QTextCursor::Start, QTextCursor::End}) {
            QTextCursor cursor = editor()->textCursor();
            cursor.movePosition(move);
            // The end position is checked only for empty text, where it is the same place as the
            // start.
            if (text.isEmpty() || move == QTextCursor::Start) {
                editor()->setTextCursor(cursor);
                QCOMPARE(caretOnRight(*editor()), direction == Qt::RightToLeft);
            }
        }
        for (QTextBlock block = editor()->document()->begin(); block.isValid();
             block = block.next()) {
            // Forces the block to be laid out, so that lineAt(0) has real positions.
            editor()->document()->documentLayout()->blockBoundingRect(block); // lays it out
            const QTextLine line = block.layout()->lineAt(0);
            const qreal width = editor()->viewport()->width();
            // The smaller x of the line's start and end is the left edge of its text. With a width
            // of 400 and text from 300 to 380, line.x() plus 300 is past 200, so the line is
            // right-aligned.
            const qreal left = std::min(line.cursorToX(0), line.cursorToX(block.length() - 1));
            const bool rightAligned = line.x() + left > width / 2;
            QCOMPARE(rightAligned, direction == Qt::RightToLeft);
        }
        // The title field is painted on the side of the body's direction.
        QCOMPARE(paintedSide(m_view->titleField()),
                 direction == Qt::RightToLeft ? "right" : "left");
    }
}

void TestNoteEditor::restyleLeavesUndoAndSelectionAlone()
{
    showView();
    QTest::keyClicks(editor(), "abc");
    // The steps from typing "abc".
    const int undoSteps = editor()->document()->availableUndoSteps();

    // Typing Arabic at the start of an auto note turns it right-to-left at once.
    QTextCursor start = editor()->textCursor();
    start.setPosition(0);
    editor()->setTextCursor(start);
    // One Arabic letter at the start is enough to turn an Auto note right-to-left.
    type(editor(), arabic.left(1));
    QCOMPARE(editor()->appliedDirection(), Qt::RightToLeft);

    QTextCursor selection = editor()->textCursor();
    selection.setPosition(1);
    selection.setPosition(2, QTextCursor::KeepAnchor);
    editor()->setTextCursor(selection);
    // Changing the direction twice from outside leaves the selection at 1 to 2.
    m_store->setDirection(NoteDirection::Ltr, m_note.id);
    m_store->setDirection(NoteDirection::Rtl, m_note.id);
    QCOMPARE(editor()->textCursor().selectionStart(), 1);
    QCOMPARE(editor()->textCursor().selectionEnd(), 2);

    // The only undo steps are the user's: undoing the Arabic letter turns the note back.
    QCOMPARE(editor()->document()->availableUndoSteps(), undoSteps + 1);
    // Set back to Auto so that, after the undo, the direction is again worked out from the text
    // "abc".
    m_store->setDirection(NoteDirection::Auto, m_note.id);
    editor()->undo();
    QCOMPARE(storedText(), QStringLiteral("abc"));
    QCOMPARE(editor()->appliedDirection(), Qt::LeftToRight);
    QCOMPARE(editor()->document()->availableUndoSteps(), undoSteps);
}

// How each line of the editor is drawn: "ltr" when its first word is drawn in the left half and
// left of its last word, "rtl" when in the right half and right of it; an empty line by the side
// of the caret in it. Anything else is "scrambled".
QStringList TestNoteEditor::drawnDirections() const
{
    const qreal middle = editor()->viewport()->width() / 2.0;
    // Each position gets a fresh cursor, so measuring never moves the editor's own caret.
    const auto x = [this](int position) {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(position);
        return editor()->cursorRect(cursor).center().x();
    };
    QStringList drawn;
    for (QTextBlock block = editor()->document()->begin(); block.isValid(); block = block.next()) {
        const int start = block.position();
        // block.length() counts the separator, so length is the number of characters in the line.
        const int length = block.length() - 1;
        if (length == 0) {
            drawn.append(x(start) > middle ? "rtl" : "ltr");
            continue;
        }
        // Inside the first word, and inside the last one.
        const int first = x(start + 1);
        const int last = x(start + length - 1);
        // In a 400 px viewport, a first word at 350 and a last word at 100 give "rtl". A first
        // word at 350 with a last word at 380 gives "scrambled".
        drawn.append(first < middle && first < last   ? "ltr"
                     : first > middle && first > last ? "rtl"
                                                      : "scrambled");
    }
    return drawn;
}

void TestNoteEditor::eachLineInItsDirection_data()
{
    QTest::addColumn<NoteDirection>("mode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    const QString ltr = "ltr", rtl = "rtl";
    struct MixedNote {
        const char *name;
        QStringList lines;
        QStringList automatic; // each line's direction in an automatic note
    };
    // In Auto, a line with a letter follows its first strong letter. A line of digits, or an empty
    // line, follows the note's first strong letter wherever it stands: in "digits before the first
    // letter" the Arabic line that follows makes the digits right-to-left.
    const MixedNote notes[] = {
        {"Hebrew line then Latin line", {hebrewLine, latinLine}, {rtl, ltr}},
        {"Latin line then Arabic line", {latinLine, arabicLine}, {ltr, rtl}},
        {"digits in a Hebrew note", {hebrewLine, digitsLine, latinLine}, {rtl, rtl, ltr}},
        {"digits in a Latin note", {latinLine, digitsLine, arabicLine}, {ltr, ltr, rtl}},
        {"digits before the first letter", {digitsLine, arabicLine, latinLine}, {rtl, rtl, ltr}},
        {"empty line in a Hebrew note", {hebrewLine, "", latinLine, ""}, {rtl, rtl, ltr, rtl}},
        {"empty line in a Latin note", {latinLine, "", arabicLine, ""}, {ltr, ltr, rtl, ltr}},
    };
    // Three rows per note. Auto expects each line's own direction, and a fixed mode expects every
    // line in that mode.
    for (const MixedNote &note : notes) {
        QTest::addRow("auto: %s", note.name) << NoteDirection::Auto << note.lines << note.automatic;
        QTest::addRow("ltr: %s", note.name)
            << NoteDirection::Ltr << note.lines << QStringList(note.lines.size(), ltr);
        QTest::addRow("rtl: %s", note.name)
            << NoteDirection::Rtl << note.lines << QStringList(note.lines.size(), rtl);
    }
}

void TestNoteEditor::eachLineInItsDirection()
{
    QFETCH(NoteDirection, mode);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    const QString text = lines.join(QLatin1Char('\n'));
    m_store->textBinding(m_note.id).write(text);
    // The direction is set before the view exists, so the view opens with it.
    m_store->setDirection(mode, m_note.id);
    showView();
    QCOMPARE(drawnDirections(), expected);

    // Chosen while the note is open, and chosen back.
    const NoteDirection other =
        mode == NoteDirection::Rtl ? NoteDirection::Ltr : NoteDirection::Rtl;
    m_store->setDirection(other, m_note.id);
    QCOMPARE(drawnDirections(),
             QStringList(lines.size(), other == NoteDirection::Rtl ? "rtl" : "ltr"));
    m_store->setDirection(mode, m_note.id);
    QCOMPARE(drawnDirections(), expected);

    // The directions live in the layout: the text, the undo history and the modified state are
    // the user's alone.
    QCOMPARE(storedText(), text);
    QCOMPARE(editor()->noteText(), text);
    // Loading the note and changing its direction leave no undo step and no modified flag.
    QCOMPARE(editor()->document()->availableUndoSteps(), 0);
    QVERIFY(!editor()->document()->isModified());
}

void TestNoteEditor::lineDirectionFollowsTyping()
{
    m_store->textBinding(m_note.id).write(QStringLiteral("10 20\nabc"));
    showView();
    QCOMPARE(drawnDirections(), QStringList({"ltr", "ltr"}));

    // A Hebrew line typed above turns the note, and with it the line of digits, right-to-left.
    QTextCursor start = editor()->textCursor();
    start.setPosition(0);
    editor()->setTextCursor(start);
    type(editor(), hebrewLine);
    QTest::keyClick(editor(), Qt::Key_Return);
    QCOMPARE(editor()->appliedDirection(), Qt::RightToLeft);
    // The Hebrew line, the digits that now follow the note, and "abc" with its own Latin letter.
    QCOMPARE(drawnDirections(), QStringList({"rtl", "rtl", "ltr"}));

    // A line whose first letter changes turns with it.
    QTextCursor digits = editor()->textCursor();
    // After Return the caret is at the start of the digits line. Appending " am" gives "10 20 am",
    // whose first strong letter is Latin.
    digits.movePosition(QTextCursor::EndOfBlock);
    editor()->setTextCursor(digits);
    QTest::keyClicks(editor(), " am");
    QCOMPARE(drawnDirections(), QStringList({"rtl", "ltr", "ltr"}));
    QTextCursor latin = editor()->textCursor();
    // The start of the "abc" line. A Hebrew letter typed before it becomes the line's first strong
    // letter.
    latin.movePosition(QTextCursor::NextBlock);
    editor()->setTextCursor(latin);
    type(editor(), QString::fromUtf8("ב "));
    QCOMPARE(drawnDirections(), QStringList({"rtl", "ltr", "rtl"}));

    // Undoing the Hebrew line turns the note back.
    while (editor()->document()->isUndoAvailable())
        editor()->undo();
    QCOMPARE(storedText(), QStringLiteral("10 20\nabc"));
    QCOMPARE(drawnDirections(), QStringList({"ltr", "ltr"}));
}

void TestNoteEditor::arrowKeysFollowTheLine_data()
{
    QTest::addColumn<NoteDirection>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to");
    const auto automatic = NoteDirection::Auto;
    const QString hebrew = QString::fromUtf8("שלום");
    // No modifiers.
    const Qt::KeyboardModifiers none;
    // In a right-to-left line the left arrow goes on through the text, the right arrow back.
    QTest::newRow("digits in a Hebrew note, left")
        << automatic << hebrew + "\n123" << 5 << int(Qt::Key_Left) << none << 6;
    QTest::newRow("digits in a Hebrew note, right")
        << automatic << hebrew + "\n123" << 6 << int(Qt::Key_Right) << none << 5;
    // Position 5 is the empty second line. Left moves to 6, the start of the third line, and Right
    // moves to 4, the end of the first.
    QTest::newRow("empty line in a Hebrew note, left")
        << automatic << hebrew + "\n\n" + hebrew << 5 << int(Qt::Key_Left) << none << 6;
    QTest::newRow("empty line in a Hebrew note, right")
        << automatic << hebrew + "\n\n" + hebrew << 5 << int(Qt::Key_Right) << none << 4;
    // In "12 34" starting at 5, a word to the left lands on 8, the start of "34".
    QTest::newRow("digits in a Hebrew note, a word left")
        << automatic << hebrew + "\n12 34" << 5 << int(Qt::Key_Left)
        << Qt::KeyboardModifiers(Qt::ControlModifier) << 8;
    QTest::newRow("digits in a Hebrew note, selecting left")
        << automatic << hebrew + "\n123" << 5 << int(Qt::Key_Left)
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << 6;
    QTest::newRow("Latin line in a Hebrew note, left")
        << automatic << hebrew + "\nabc" << 6 << int(Qt::Key_Left) << none << 5;
    QTest::newRow("Hebrew line in a Latin note, left")
        << automatic << "abc\n" + hebrew << 4 << int(Qt::Key_Left) << none << 5;
    QTest::newRow("digits in a Latin note, left")
        << automatic << "abc\n123" << 5 << int(Qt::Key_Left) << none << 4;
    QTest::newRow("digits in a note set left-to-right, left")
        << NoteDirection::Ltr << hebrew + "\n123" << 6 << int(Qt::Key_Left) << none << 5;
    QTest::newRow("Latin line in a note set right-to-left, left")
        << NoteDirection::Rtl << "abc\nabc" << 5 << int(Qt::Key_Left) << none << 6;
}

void TestNoteEditor::arrowKeysFollowTheLine()
{
    QFETCH(NoteDirection, mode);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);
    m_store->textBinding(m_note.id).write(text);
    m_store->setDirection(mode, m_note.id);
    showView();
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(from);
    editor()->setTextCursor(cursor);
    QTest::keyClick(editor(), Qt::Key(key), modifiers);
    QCOMPARE(editor()->textCursor().position(), to);
    // With Shift the anchor stays where the caret started. Without it the anchor follows the
    // caret.
    QCOMPARE(editor()->textCursor().anchor(), modifiers & Qt::ShiftModifier ? from : to);
}

void TestNoteEditor::titleFollowsTheBody()
{
    // An Arabic title over an empty body stays left-to-right; the placeholder is not stored.
    m_store->titleBinding(m_note.id).write(QString());
    showView();
    QCOMPARE(m_view->titleField()->placeholderText(), QStringLiteral("Untitled"));
    m_view->titleField()->setFocus();
    type(m_view->titleField(), arabic);
    QCOMPARE(m_store->note(m_note.id)->title, arabic);
    // The title's side follows the body, not the title's own text: an Arabic title over an empty
    // body stays left.
    QCOMPARE(paintedSide(m_view->titleField()), "left");

    // A title written elsewhere shows in the field.
    m_store->titleBinding(m_note.id).write(QStringLiteral("Renamed"));
    QCOMPARE(m_view->titleField()->text(), QStringLiteral("Renamed"));

    editor()->setFocus();
    type(editor(), arabic);
    // Arabic typed into the body moves the title to the right. Deleting the body moves it back.
    QCOMPARE(paintedSide(m_view->titleField()), "right");
    editor()->selectAll();
    QTest::keyClick(editor(), Qt::Key_Delete);
    QCOMPARE(paintedSide(m_view->titleField()), "left");
}

void TestNoteEditor::titleIsPaintedOnItsSide()
{
    showView();
    struct Step {
        NoteDirection mode;
        QString title;
        QString body;
        QString side; // of the text, the placeholder and the caret at the end
    };
    // Each row gives the mode, title and body, with the side that the text, the placeholder and
    // the caret take. A fixed mode wins over the body's text, and the title's own script never
    // decides.
    const Step steps[] = {
        {NoteDirection::Auto, "Groceries", arabic, "right"},
        {NoteDirection::Auto, "Groceries", "Milk", "left"},
        {NoteDirection::Rtl, "Groceries", "Milk", "right"},
        {NoteDirection::Rtl, "", "Milk", "right"},
        {NoteDirection::Auto, "", arabic, "right"},
        {NoteDirection::Auto, "", "", "left"},
        {NoteDirection::Auto, arabic, "", "left"},
        {NoteDirection::Ltr, arabic, arabic, "left"},
        {NoteDirection::Rtl, arabic, "Milk", "right"},
    };
    for (const Step &step : steps) {
        m_store->setDirection(step.mode, m_note.id);
        m_store->titleBinding(m_note.id).write(step.title);
        m_store->textBinding(m_note.id).write(step.body);
        // Names the title and body in any failure message.
        const QString what = QStringLiteral("title \"%1\" over \"%2\"").arg(step.title, step.body);
        QLineEdit *title = m_view->titleField();
        QVERIFY2(paintedSide(title) == step.side, qPrintable(what));
        QVERIFY2(caretSide(title) == step.side, qPrintable(what));
    }
}

void TestNoteEditor::pastedLineBreaksBecomeSpaces_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("title");
    // Each line break becomes one space, and CR LF counts as a single break. The row with all
    // kinds holds CR LF, LF, CR, LS and PS, giving five spaces.
    QTest::newRow("CR LF") << "x\r\ny"
                           << "ax yb";
    QTest::newRow("LF") << "x\ny"
                        << "ax yb";
    QTest::newRow("CR") << "x\ry"
                        << "ax yb";
    QTest::newRow("line separator") << QString::fromUtf8("x\u2028y") << "ax yb";
    QTest::newRow("paragraph separator") << QString::fromUtf8("x\u2029y") << "ax yb";
    QTest::newRow("one of each, in a row")
        << QString::fromUtf8("x\r\n\n\r\u2028\u2029y") << "ax     yb";
    // CR and then CR LF give two spaces. The trailing LF gives the space after y, so "x  y " goes
    // in between a and b.
    QTest::newRow("CR before CR LF") << "x\r\r\ny\n"
                                     << "ax  y b";
}

void TestNoteEditor::pastedLineBreaksBecomeSpaces()
{
    QFETCH(QString, pasted);
    QFETCH(QString, title);
    m_store->titleBinding(m_note.id).write(QStringLiteral("ab"));
    showView();
    QLineEdit *field = m_view->titleField();
    field->setFocus();
    // The caret sits between a and b, so the paste lands in the middle.
    field->setCursorPosition(1);
    QApplication::clipboard()->setText(pasted);
    // Pasted with the key, so the field's own paste handling runs.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), title);
    QCOMPARE(m_store->note(m_note.id)->title, title);
    // The caret stays after what was pasted.
    QCOMPARE(field->cursorPosition(), title.lastIndexOf(QLatin1Char('b')));
}

void TestNoteEditor::contextMenuSetsTheDirection()
{
    // The notes window as the app makes it, with its commands.
    LaunchedApp app(*m_home);
    QWidget *window = app.delegate.windowController().window();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Assumes the app has a note selected.
    const QUuid id = *app.store->selectedID();
    auto *view = window->findChild<NoteView *>();
    QVERIFY(view);
    NoteTextEditor *editor = view->editor();

    // Each row runs its command, and the menu shows the mode the note now has.
    const QStringList titles{"Natural (auto)", "Left to Right\tCtrl+Shift+L",
                             "Right to Left\tCtrl+Shift+R"};
    // After each choice, checked becomes titles[int(mode)]. This relies on the modes counting
    // Auto, Ltr, Rtl from 0.
    const std::pair<QString, NoteDirection> choices[] = {
        {"Right to Left", NoteDirection::Rtl},
        {"Left to Right", NoteDirection::Ltr},
        {"Natural (auto)", NoteDirection::Auto},
    };
    // A new note starts on the natural mode.
    QString checked = titles[0];
    for (const auto &[choice, mode] : choices) {
        openContextMenu(editor);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QStringList expected = titles;
        // The expected rows mark the previously checked row with "* ".
        expected.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(checked)),
                                  "* " + checked);
        // The rows are read before the trigger, so they show the mode as it was before this
        // choice.
        const QStringList shown = directionRows();
        QAction *row = directionRow(choice);
        if (row)
            row->trigger();
        // Closed before the next menu opens.
        QApplication::activePopupWidget()->close();
        QCOMPARE(shown, expected);
        QCOMPARE(app.store->note(id)->direction, mode);
        checked = titles[int(mode)];
    }

    // The key's change shows as well.
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    openContextMenu(editor);
    QTRY_VERIFY(QApplication::activePopupWidget());
    const QStringList shown = directionRows();
    QApplication::activePopupWidget()->close();
    QVERIFY(shown.contains("* " + titles[2]));
}

void TestNoteEditor::findAsYouTypeAndWrapAround()
{
    m_store->textBinding(m_note.id).write(QStringLiteral("one two One three"));
    showView();
    QTextCursor caret = editor()->textCursor();
    // The caret is inside the first "one".
    caret.setPosition(2);
    editor()->setTextCursor(caret);
    QTest::keyClick(editor(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_view->findBar()->isVisible());
    auto *field = m_view->findBar()->findChild<QLineEdit *>(QStringLiteral("findField"));
    auto *status = m_view->findBar()->findChild<QLabel *>(QStringLiteral("findStatus"));
    QVERIFY(field->hasFocus());
    const auto selected = [this] {
        const QTextCursor cursor = editor()->textCursor();
        return std::pair(cursor.selectionStart(), cursor.selectionEnd());
    };

    // Each letter typed searches at once, from where the current match starts.
    QTest::keyClicks(field, "o");
    // In "one two One three", the first "o" after position 2 is the one in "two" at 6. Adding "n"
    // searches from 6 and finds "On" at 8.
    QCOMPARE(selected(), std::pair(6, 7)); // the first after the caret
    QTest::keyClicks(field, "n");
    QCOMPARE(selected(), std::pair(8, 10)); // case is ignored
    // Widths as laid out after the label's change.
    const auto fieldWidth = [field] {
        // Flushes the posted layout events so that the width reflects the label's change.
        QCoreApplication::sendPostedEvents();
        return field->width();
    };
    const int width = fieldWidth();
    QTest::keyClicks(field, "x");
    QCOMPARE(status->text(), QStringLiteral("Not found"));
    // With no match, the caret collapses at 8, where the last match began, and the field's width
    // does not change when the status label shows text.
    QCOMPARE(selected(), std::pair(8, 8)); // no highlight, the caret where the match began
    QCOMPARE(fieldWidth(), width);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(status->text(), QString());
    QCOMPARE(selected(), std::pair(8, 10));

    // Return searches forward from 8 to 10, finds no later "on", and wraps to 0. Shift+Return
    // searches backward the same way.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selected(), std::pair(0, 2)); // round from the end
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selected(), std::pair(8, 10));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(selected(), std::pair(0, 2));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(selected(), std::pair(8, 10)); // and back round from the start

    field->setText(QStringLiteral("four"));
    // A term that is not in the text makes findNext() return false and leaves the caret at 8.
    QVERIFY(!m_view->findBar()->findNext());
    QCOMPARE(selected(), std::pair(8, 8));
    m_view->findBar()->dismiss();
    QVERIFY(!m_view->findBar()->isVisible());
    // Dismissing the bar hands focus back to the editor.
    QVERIFY(editor()->hasFocus());
}

void TestNoteEditor::findBarFollowsTheNote()
{
    showView();
    QTest::keyClick(editor(), Qt::Key_F, Qt::ControlModifier);
    FindBar *bar = m_view->findBar();
    QVERIFY(bar->isVisible());
    const auto *field = bar->findChild<QLineEdit *>(QStringLiteral("findField"));
    // Buttons are found by their text or their tooltip.
    const auto button = [bar](const QString &title) -> QWidget * {
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            if (button->text() == title || button->toolTip() == title)
                return button;
        }
        return nullptr;
    };
    QWidget *previous = button(QStringLiteral("Previous match"));
    QWidget *next = button(QStringLiteral("Next match"));
    const QWidget *done = button(QStringLiteral("Done"));
    QVERIFY(field && previous && next && done);
    // The order the field, the arrows and "Done" stand in, from the left, and where the arrows
    // point.
    const auto order = [&] {
        std::vector<std::pair<int, QString>> placed{{field->x(), "field"},
                                                    {previous->x(), "previous"},
                                                    {next->x(), "next"},
                                                    {done->x(), "done"}};
        std::sort(placed.begin(), placed.end());
        QStringList names;
        for (const auto &[x, name] : placed)
            names.append(name);
        return names.join(QLatin1Char(' ')) + ", previous points " + pointing(previous) +
               ", next points " + pointing(next);
    };
    const QString leftToRight = "field previous next done, previous points left, next points right";
    const QString rightToLeft = "done next previous field, previous points right, next points left";
    struct Step {
        NoteDirection mode;
        QString body;
        QString order;
    };
    // Auto follows the first line of the body, so a Latin first line keeps the bar left-to-right
    // even with Arabic below it. A fixed mode wins over the text.
    const Step steps[] = {
        {NoteDirection::Auto, "Milk", leftToRight},
        {NoteDirection::Auto, arabic, rightToLeft},
        {NoteDirection::Auto, latinLine + "\n" + arabic, leftToRight},
        {NoteDirection::Ltr, arabic, leftToRight},
        {NoteDirection::Rtl, "Milk", rightToLeft},
        {NoteDirection::Auto, "", leftToRight},
    };
    for (const Step &step : steps) {
        m_store->setDirection(step.mode, m_note.id);
        m_store->textBinding(m_note.id).write(step.body);
        // Retried until the bar has been laid out again after the change.
        QTRY_COMPARE(order(), step.order);
    }
}

// QTEST_MAIN provides the QApplication that these widgets need.
QTEST_MAIN(TestNoteEditor)
#include "tst_NoteEditor.moc"
