#pragma once

#include <QUuid>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QStackedWidget;
class QuickSwitcherResults;
class QuickSwitcherState;

// The palette's content: a search field with a magnifying glass over the list of matching notes,
// or "No notes match". Typing filters and highlights the first result; Return picks the
// highlighted note, or cancels when there is none; a click picks the row clicked. The list keeps
// the highlighted row in view.
class QuickSwitcherView : public QWidget {
    Q_OBJECT

public:
    static constexpr int paletteWidth = 480;
    static constexpr int listHeight = 280;

    explicit QuickSwitcherView(QuickSwitcherState &state, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_field; }
    QListView *list() const { return m_list; }

signals:
    void picked(const QUuid &id);
    void cancelled();

private:
    void queryEdited(const QString &text);
    void showQuery();
    void showResults();
    void showHighlight();
    void rowClicked(const QModelIndex &index);
    void submit();

    QuickSwitcherState &m_state;
    QLineEdit *m_field;
    QStackedWidget *m_results;
    QListView *m_list;
    QLabel *m_noMatch;
    QuickSwitcherResults *m_model;
};
