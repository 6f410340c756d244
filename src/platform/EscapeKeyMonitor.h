#pragma once

#include <QObject>

class QWidget;

// While active, an Escape press in the given window is taken before any view sees it and
// reported instead. Escape in other windows is left to them.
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
    QWidget *m_window;
    bool m_active = false;
};
