#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Application-modal alerts, their texts shown as plain text. Tests answer them through
// setNextAnswer instead of a person, and read back what would have been shown.
class Alert {
public:
    // Information shows the application's icon.
    enum class Style { Information, Warning, Critical };

    struct Content {
        Style style;
        QString message;
        QString informativeText;
        QStringList buttons;
    };

    // Shows the alert and waits for a button. `buttons` are in order: the first is the default,
    // Escape chooses the last. Returns the chosen button's index, or -1 when the alert was
    // dismissed otherwise.
    static int show(QWidget *parent, const Content &content);

    // The next show() returns `answer` at once without showing anything.
    static void setNextAnswer(int answer);
    // What the last answered-by-hook alert would have shown; cleared by takeLastShown().
    static std::optional<Content> takeLastShown();
};
