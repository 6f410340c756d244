#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// While active, an Escape press in the given window is taken before any view sees it and
// reported instead, unless the focused widget claims Escape for itself (a find field that closes,
// say) by accepting its shortcut override. Escape in other windows is left to them.
class EscapeKeyMonitor : public QObject {
    Q_OBJECT

public:
    explicit EscapeKeyMonitor(QWidget *window, QObject *parent = nullptr);

    void start();
    void stop();

signals:
    void escapePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takesEscape(QWidget *widget, const QKeyEvent &key);

    QWidget *m_window;
    bool m_active = false;
    // While a widget is asked whether it takes the key: the question passes through this filter.
    bool m_asking = false;
};
