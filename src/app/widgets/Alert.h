#pragma once

#include <QString>

#include <optional>

class QWidget;

// Application-modal alerts, their texts shown as plain text. Tests answer them through
// setNextAnswer instead of a person, and read back what would have been shown.
class Alert {
public:
    // Information shows the application's icon.
    enum class Style { Information, Warning, Critical };

    // The user's answer: the confirming button, or anything else (the cancelling button, Escape,
    // closing the alert).
    enum class Answer { Confirmed, Cancelled };

    struct Content {
        Style style;
        QString message;
        QString informativeText;
        // The default button, such as "Delete" or "OK".
        QString confirmButton;
        // Escape's button beside it, such as "Cancel"; none when empty.
        QString cancelButton = {};
    };

    // Shows the alert and waits for an answer.
    static Answer show(QWidget *parent, const Content &content);

    // The next show() returns `answer` at once without showing anything.
    static void setNextAnswer(Answer answer);
    // What the last answered-by-hook alert would have shown; cleared by takeLastShown().
    static std::optional<Content> takeLastShown();
};
