#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextCursor;
class QToolButton;

// A bar that finds text in one editor: the next or previous match from the caret, wrapping around
// the ends, ignoring case. Typing searches at once; Return finds the next match, Shift+Return the
// previous one. A query without a match leaves nothing highlighted. While the bar shows, Escape in
// its field or in the editor closes it. Laid out right-to-left, the bar is mirrored as a whole, its
// arrows pointing back and on along right-to-left lines.
class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QPlainTextEdit *editor, QWidget *parent = nullptr);

    // Shows the bar with the field focused and its text selected.
    void open();
    // Hides the bar and gives the focus back to the editor.
    void dismiss();

    // Selects the next (or previous) match in the editor; false when there is none.
    bool findNext();
    bool findPrevious();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool find(bool backwards);
    void findAsTyped();
    bool findFrom(const QTextCursor &from, bool backwards);
    void pointArrows();

    QPlainTextEdit *m_editor;
    QLineEdit *m_field;
    QLabel *m_status;
    QToolButton *m_previous;
    QToolButton *m_next;
};
