#include "Alert.h"

#include "ModalDialog.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
std::optional<int> nextAnswer;
std::optional<Alert::Content> lastShown;
} // namespace

int Alert::show(QWidget *parent, const Content &content)
{
    if (nextAnswer) {
        const int answer = *std::exchange(nextAnswer, std::nullopt);
        lastShown = content;
        return answer;
    }
    QMessageBox box(parent);
    box.setIcon(content.style == Style::Warning ? QMessageBox::Warning : QMessageBox::Critical);
    box.setText(content.message);
    box.setInformativeText(content.informativeText);
    QList<QPushButton *> buttons;
    for (const QString &title : content.buttons)
        buttons.append(box.addButton(title, QMessageBox::ActionRole));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(buttons.first());
        // Escape chooses the last button: "Cancel" where there is one.
        box.setEscapeButton(buttons.last());
    }
    ModalDialog::exec(box);
    return int(buttons.indexOf(static_cast<QPushButton *>(box.clickedButton())));
}

void Alert::setNextAnswer(int answer)
{
    nextAnswer = answer;
}

std::optional<Alert::Content> Alert::takeLastShown()
{
    return std::exchange(lastShown, std::nullopt);
}
