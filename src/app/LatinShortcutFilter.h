#pragma once

#include "LatinKeyMeaning.h"

#include <QObject>

// Runs the application's command keys by their Latin meaning (see LatinKeyMeaning) while the
// keyboard's active group is not Latin: Ctrl with the Q key quits under a Hebrew keyboard as under
// an English one. Such a press goes to the focused widget as a press of the Latin key, which Qt
// offers to its shortcuts first, with their contexts (a window's keys only in that window), and
// which a widget that claims the key, or no shortcut at all, receives as a key press with the
// text the key types. Keys without Ctrl or Alt, and every key in a Latin group, pass untouched:
// typing stays as it is. Watches every window of the application from its construction.
class LatinShortcutFilter : public QObject {
    Q_OBJECT

public:
    explicit LatinShortcutFilter(QObject *parent = nullptr);
    ~LatinShortcutFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LatinKeyMeaning m_meaning;
};
