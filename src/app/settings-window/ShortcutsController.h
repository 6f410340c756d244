#pragma once

#include "GlobalShortcuts.h"
#include "LaunchAction.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QLabel;
class Settings;
class ShortcutRecorder;

// The settings window's global keys: each action's recorder stores the keys it records in the
// settings, unless another action has them already, and the line beside it says in words what
// became of them (taken by another program, waiting for the desktop, what the desktop assigned,
// why stored keys that GlobalKeyRule refuses bind nothing).
// While a recorder records, the bound keys are suspended, so that pressing them records them.
class ShortcutsController : public QObject {
    Q_OBJECT

public:
    struct Row {
        LaunchAction action;
        ShortcutRecorder *recorder;
        QLabel *status;
    };

    ShortcutsController(Settings &settings, GlobalShortcuts &shortcuts, QList<Row> rows,
                        QObject *parent = nullptr);
    ~ShortcutsController() override;

    // What the line beside a recorder says of its binding on `path`; empty when all is as the
    // recorder shows.
    static QString statusText(GlobalShortcuts::Path path, const GlobalShortcuts::Binding &binding);

private:
    void choose(LaunchAction action, const QString &keys);
    void showStatuses();

    Settings &m_settings;
    // Gone when the application ends before the window.
    QPointer<GlobalShortcuts> m_shortcuts;
    QList<Row> m_rows;
    // Why keys recorded last were not taken, per action, until the next recording.
    QMap<LaunchAction, QString> m_refusals;
};
