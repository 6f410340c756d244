#pragma once

#include "OCRError.h"
#include "OCRService.h"
#include "ScreenCapture.h"
#include "ScreenshotPortal.h"

#include <QObject>

class NotesStore;
class NoteWindowPresenter;
class QWidget;

// Scanning text from the screen into a new note: hides the notes window, lets the user select a
// region over the frozen screens, recognises its text and adds the note, or tells why there is
// none and shows the window again if it was shown. In a Wayland session the screens come from the
// desktop's screenshot portal; without one, an alert says what is missing. One scan at a time:
// while one runs, start() does nothing. The portal and the recognizer each have a deadline, so a
// scan always ends.
class ScanCommand : public QObject {
    Q_OBJECT

public:
    // Alerts show over `window` while it is shown.
    ScanCommand(NotesStore &store, NoteWindowPresenter &presenter, QWidget *window,
                QObject *parent = nullptr);

    void start();

    // Adds a selected note titled "Scanned" and the date and time, holding `text` as it is.
    void createNote(const QString &text);
    // Tells the user why a scan made no note.
    void showError(const OCRError &error);

signals:
    // A scan added a note, now the selected one; it should show, however the scan was started.
    void noteMade();

private:
    void selectRegion(bool windowWasShown);
    void selectRegionOver(const QList<ScreenCapture::FrozenScreen> &frozen, bool windowWasShown);
    void showScreenCaptureUnavailable();
    void end(bool windowWasShown, bool madeNote = false);

    NotesStore &m_store;
    NoteWindowPresenter &m_presenter;
    QWidget *m_window;
    OCRService m_ocrService;
    ScreenshotPortal m_screenshotPortal;
    bool m_running = false;
};
