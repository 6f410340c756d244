#pragma once

#include "OCRError.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

class QProcess;

// Text recognition of screen images by the recognizer program (velmora-ocr), which holds the
// engine so that the application never loads it. The program starts with the first recognition,
// stays while recognitions follow each other and ends `idleEnd` after the last one. A recognition
// that takes longer than `deadline` ends the program and fails, so a stuck program cannot keep a
// scan waiting.
class OCRService : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(const OCRResult &)>;

    explicit OCRService(QString program,
                        std::chrono::milliseconds idleEnd = std::chrono::seconds(60),
                        std::chrono::milliseconds deadline = std::chrono::seconds(60),
                        QObject *parent = nullptr);
    // Ends the program, waiting a moment for it; completions not yet delivered are dropped.
    ~OCRService() override;

    // Returns at once. Calls `completion` later on this object's thread with the text, or with the
    // error: NoText when nothing was found, Vision when the engine failed or the program could not
    // be started or stopped. Recognitions run in the order asked.
    void recognize(const QImage &image, Completion completion);

    // Whether the program runs for this service and has not been told to end.
    bool isRunning() const { return m_process != nullptr; }

signals:
    // The program ended after the idle delay.
    void ended();

private:
    void start();
    void readResults();
    void endIdle();
    // Gives up the program and answers every waiting recognition with a Vision error.
    void fail(const QString &message);

    const QString m_program;
    QProcess *m_process = nullptr;
    QByteArray m_received;
    std::deque<Completion> m_pending;
    QTimer m_idleTimer;
    // Runs while a recognition is waited for; started anew for each one.
    QTimer m_deadline;
};
