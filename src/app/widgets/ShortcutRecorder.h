#pragma once

#include <QPushButton>

// A button that shows a key combination and records a new one: click it (or press Space on it),
// then press the keys, modifiers first. Backspace alone clears the keys, Escape alone or leaving
// the button cancels. While it records, no other shortcut of the application runs.
class ShortcutRecorder : public QPushButton {
    Q_OBJECT

public:
    explicit ShortcutRecorder(QWidget *parent = nullptr);

    // The keys shown, in Qt's portable text ("Ctrl+Alt+N"); empty for none.
    QString keys() const { return m_keys; }
    void setKeys(const QString &keys);

    bool isRecording() const { return m_recording; }

signals:
    // The user pressed a combination (or cleared it: empty). The recorder shows it only once
    // setKeys() is called: the owner decides whether the keys can be had.
    void keysChosen(const QString &keys);
    // The user pressed a key without Ctrl, Alt or Super, which would be taken from every
    // program's typing, or keys GlobalKeyRule refuses; the recorder goes on recording.
    void keysRefused(const QString &reason);
    void recordingChanged(bool recording);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setRecording(bool recording);
    void showKeys(Qt::KeyboardModifiers held = {});

    QString m_keys;
    bool m_recording = false;
};
