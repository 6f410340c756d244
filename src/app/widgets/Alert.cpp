#include "Alert.h"

#include "AppIcon.h"
#include "ModalDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
std::optional<Alert::Answer> nextAnswer;
std::optional<Alert::Content> lastShown;

// The box is as wide as its message, and its informative text wraps to that width: under a short
// message a long text would stand in a narrow column. A column of it up to forty characters wide
// widens the box, as far as the screen allows. The message itself is left to the box, which wraps
// it when long: a width set on it would cut it off.
void widenForInformativeText(QMessageBox &box, const QString &text)
{
    if (text.isEmpty())
        return;
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() != text)
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        int width = std::min(metrics.averageCharWidth() * 40, metrics.horizontalAdvance(text));
        if (const QScreen *screen = box.screen())
            width = std::min(width, screen->availableGeometry().width() / 2);
        label->setMinimumWidth(width);
    }
}
} // namespace

Alert::Answer Alert::show(QWidget *parent, const Content &content)
{
    if (nextAnswer) {
        const Answer answer = *std::exchange(nextAnswer, std::nullopt);
        lastShown = content;
        return answer;
    }
    QMessageBox box(parent);
    switch (content.style) {
    case Style::Information: {
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(loadedAppIcon().pixmap(QSize(size, size), box.devicePixelRatio()));
        break;
    }
    case Style::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Style::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setText(content.message);
    box.setInformativeText(content.informativeText);
    for (QLabel *label : box.findChildren<QLabel *>()) {
        // Texts can come from elsewhere (a file name, an update feed): never read as markup or
        // links.
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    widenForInformativeText(box, content.informativeText);
    QPushButton *confirm = box.addButton(content.confirmButton, QMessageBox::ActionRole);
    box.setDefaultButton(confirm);
    // Escape cancels where there is a cancelling button; else it takes the only one.
    box.setEscapeButton(content.cancelButton.isEmpty()
                            ? confirm
                            : box.addButton(content.cancelButton, QMessageBox::ActionRole));
    ModalDialog::exec(box);
    return box.clickedButton() == confirm ? Answer::Confirmed : Answer::Cancelled;
}

void Alert::setNextAnswer(Answer answer)
{
    nextAnswer = answer;
}

std::optional<Alert::Content> Alert::takeLastShown()
{
    return std::exchange(lastShown, std::nullopt);
}
