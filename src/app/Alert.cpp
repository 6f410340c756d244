#include "Alert.h"

#include "AppIcon.h"
#include "ModalDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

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
        // The box takes the width of its first line: a short one would squeeze the rest into a
        // narrow column.
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(
            std::min(metrics.averageCharWidth() * 40, metrics.horizontalAdvance(label->text())));
    }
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
