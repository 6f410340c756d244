/*
 * Turns a push button into a key recorder. A click toggles recording. While recording, key presses
 * are turned into a combination in Qt's portable text, which leaves through keysChosen or
 * keysRefused without changing the shown keys. The shown keys change only through setKeys(), which
 * also stops recording. setRecording() is the one place the state flips, so the pressed look, the
 * label and recordingChanged stay in step.
 */
#include "ShortcutRecorder.h"

#include "GlobalKeyRule.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

// Keys that only modify or toggle a lock. Pressed alone, they keep recording and only refresh the
// label of held modifiers.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

QString nativeText(const QString &portable)
{
    return QKeySequence::fromString(portable, QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

} // namespace

ShortcutRecorder::ShortcutRecorder(QWidget *parent)
    : QPushButton(parent)
{
    // Takes focus by click as well as Tab, since only a focused button receives the key presses it
    // records.
    setFocusPolicy(Qt::StrongFocus);
    // Wide enough for the usual combinations, so that the recorders of a column line up and a
    // recording does not make its button jump.
    setMinimumWidth(fontMetrics().horizontalAdvance(
                        QKeySequence::fromString(QStringLiteral("Ctrl+Alt+Shift+F12"),
                                                 QKeySequence::PortableText)
                            .toString(QKeySequence::NativeText)) +
                    24);
    // A second click while recording ends it without choosing anything.
    connect(this, &QPushButton::clicked, this, [this] { setRecording(!m_recording); });
    showKeys();
}

void ShortcutRecorder::setKeys(const QString &keys)
{
    m_keys = keys;
    setRecording(false);
    showKeys();
}

bool ShortcutRecorder::event(QEvent *event)
{
    // Claimed before any shortcut sees it, so that recording Ctrl+T records it and adds no note.
    if (m_recording && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void ShortcutRecorder::keyPressEvent(QKeyEvent *event)
{
    if (!m_recording) {
        QPushButton::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // Keeps only the four modifiers a combination can hold; other flags, such as the keypad flag,
    // are masked out.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Key_unknown also only refreshes the label, so a key Qt cannot name never ends a recording.
    if (isModifierKey(key) || key == Qt::Key_unknown) {
        showKeys(modifiers);
        return;
    }
    // Escape and Backspace are commands only without modifiers; with a modifier they are recorded
    // like any other key.
    if (!modifiers && key == Qt::Key_Escape) {
        setRecording(false);
        return;
    }
    if (!modifiers && key == Qt::Key_Backspace) {
        setRecording(false);
        emit keysChosen(QString());
        return;
    }
    // Function keys may stand alone, so F5 records as F5. Other keys need Ctrl, Alt or Meta, so
    // Shift+A is refused and recording goes on.
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    if (!functionKey && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        showKeys();
        emit keysRefused(tr("Add Ctrl, Alt or Super: the key alone is for typing"));
        return;
    }
    const QString keys =
        QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(QKeySequence::PortableText);
    if (const std::optional<QString> reason = GlobalKeyRule::refusal(keys)) {
        showKeys();
        emit keysRefused(*reason);
        return;
    }
    // Recording stops before the signal, so a receiver that calls setKeys() finds it already
    // stopped.
    setRecording(false);
    emit keysChosen(keys);
}

void ShortcutRecorder::focusOutEvent(QFocusEvent *event)
{
    // Leaving the button cancels; setRecording() does nothing when not recording.
    setRecording(false);
    QPushButton::focusOutEvent(event);
}

void ShortcutRecorder::setRecording(bool recording)
{
    // Returns early on an unchanged state, so recordingChanged fires only on real changes.
    if (recording == m_recording)
        return;
    m_recording = recording;
    setDown(recording);
    showKeys();
    emit recordingChanged(recording);
}

void ShortcutRecorder::showKeys(Qt::KeyboardModifiers held)
{
    if (m_recording) {
        // The modifiers held so far, in the order and the words Qt writes them in (its own
        // translation's: "Strg" in German).
        QString start;
        const std::pair<Qt::KeyboardModifier, const char *> names[] = {
            {Qt::MetaModifier, "Meta"},
            {Qt::ControlModifier, "Ctrl"},
            {Qt::AltModifier, "Alt"},
            {Qt::ShiftModifier, "Shift"},
        };
        for (const auto &[modifier, name] : names) {
            if (held & modifier)
                start += QCoreApplication::translate("QShortcut", name) + u'+';
        }
        // Example: holding Ctrl and Shift shows "Ctrl+Shift+…".
        setText(start.isEmpty() ? tr("Press keys\u2026") : start + u'\u2026');
        return;
    }
    setText(m_keys.isEmpty() ? tr("None") : nativeText(m_keys));
}
