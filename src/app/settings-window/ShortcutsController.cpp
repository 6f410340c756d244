/*
 * Keeps each row's recorder, the settings and the global shortcuts in step. Keys a recorder
 * chooses go through choose(), which refuses keys another row already stores and otherwise writes
 * them to the settings. The settings' change signal then sets those keys back on the matching
 * recorder. Refusals, whether from the recorder or from choose(), are held per action and shown
 * before anything else until that action records again. showStatuses() rewrites every row's status
 * line after each change.
 */
#include "ShortcutsController.h"

#include "GlobalKeyRule.h"
#include "Settings.h"
#include "ShortcutRecorder.h"

#include <QKeySequence>
#include <QLabel>

namespace {

// Compares the parsed sequences rather than the strings, so two texts that name the same
// combination match.
bool sameKeys(const QString &one, const QString &other)
{
    return QKeySequence::fromString(one, QKeySequence::PortableText) ==
           QKeySequence::fromString(other, QKeySequence::PortableText);
}

} // namespace

ShortcutsController::ShortcutsController(Settings &settings, GlobalShortcuts &shortcuts,
                                         QList<Row> rows, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_shortcuts(&shortcuts)
    , m_rows(std::move(rows))
{
    // Each recorder starts from the stored keys. Every lambda captures its row's action by value,
    // so a signal knows which row it came from.
    for (const Row &row : std::as_const(m_rows)) {
        row.recorder->setKeys(settings.globalShortcut(row.action));
        connect(row.recorder, &ShortcutRecorder::keysChosen, this,
                [this, action = row.action](const QString &keys) { choose(action, keys); });
        connect(row.recorder, &ShortcutRecorder::keysRefused, this,
                [this, action = row.action](const QString &reason) {
                    // Replaces any earlier refusal for this action; it stays shown until this
                    // action starts recording or chooses again.
                    m_refusals.insert(action, reason);
                    showStatuses();
                });
        connect(row.recorder, &ShortcutRecorder::recordingChanged, this,
                [this, action = row.action](bool recording) {
                    if (m_shortcuts)
                        m_shortcuts->setSuspended(recording);
                    // A new recording clears this action's refusal. remove() returns how many it
                    // removed, so the lines are redrawn only when there was one.
                    if (recording && m_refusals.remove(action))
                        showStatuses();
                });
    }
    // Any change in the bindings' states redraws every status line.
    connect(&shortcuts, &GlobalShortcuts::bindingsChanged, this,
            &ShortcutsController::showStatuses);
    // The only way new keys reach a recorder: choose() writes the settings, and this sets them on
    // the row of that action, which also ends its recording.
    connect(&settings, &Settings::globalShortcutChanged, this, [this](LaunchAction action) {
        for (const Row &row : std::as_const(m_rows)) {
            if (row.action == action)
                row.recorder->setKeys(m_settings.globalShortcut(action));
        }
    });
    // Fills every line once, before any signal has arrived.
    showStatuses();
}

ShortcutsController::~ShortcutsController()
{
    // A window closed while a recorder recorded.
    if (m_shortcuts)
        m_shortcuts->setSuspended(false);
}

// An active binding gets a line only on the portal path, where it names binding.keys; on any other
// path the line stays empty.
QString ShortcutsController::statusText(GlobalShortcuts::Path path,
                                        const GlobalShortcuts::Binding &binding)
{
    using State = GlobalShortcuts::State;
    switch (binding.state) {
    case State::Unbound:
        return {};
    case State::Active:
        return path == GlobalShortcuts::Path::Portal
                   ? tr("The desktop runs it with %1").arg(binding.keys)
                   : QString();
    case State::Taken:
        return tr("Taken by another program: choose other keys");
    case State::Unusable:
        return tr("No key of this keyboard gives these keys");
    case State::Pending:
        return tr("Waiting for the desktop to confirm\u2026");
    case State::NotAssigned:
        return tr("The desktop assigned no keys: set them in its keyboard settings");
    }
    // Reached only for a state outside the listed ones; it gives no text.
    return {};
}

void ShortcutsController::choose(LaunchAction action, const QString &keys)
{
    // Clears the earlier refusal first, so the only refusal left afterwards is one this call adds.
    m_refusals.remove(action);
    for (const Row &row : std::as_const(m_rows)) {
        // Empty keys (clearing) never clash. Example: choosing Ctrl+Alt+N while another row stores
        // Ctrl+Alt+N records a refusal naming that row's action and leaves the settings unchanged.
        if (row.action != action && !keys.isEmpty() &&
            sameKeys(m_settings.globalShortcut(row.action), keys)) {
            m_refusals.insert(action,
                              tr("%1 already runs %2")
                                  .arg(QKeySequence::fromString(keys, QKeySequence::PortableText)
                                           .toString(QKeySequence::NativeText),
                                       launchActionTitle(row.action)));
            showStatuses();
            return;
        }
    }
    // Redraws here too, because the settings signal only updates the recorder's keys.
    m_settings.setGlobalShortcut(action, keys);
    showStatuses();
}

void ShortcutsController::showStatuses()
{
    for (const Row &row : std::as_const(m_rows)) {
        // Stored keys the rule refuses are bound as none; the line says why.
        const std::optional<QString> refused =
            GlobalKeyRule::refusal(m_settings.globalShortcut(row.action));
        // Order of precedence: this action's pending refusal, then GlobalKeyRule's refusal of the
        // stored keys, then the binding's state text.
        const QString text = m_refusals.contains(row.action)
                                 ? m_refusals.value(row.action)
                                 : refused.value_or(statusText(m_shortcuts->path(),
                                                               m_shortcuts->binding(row.action)));
        row.status->setText(text);
        // An empty text hides the label.
        row.status->setVisible(!text.isEmpty());
    }
}
