#include "Alert.h"

#include "AppIcon.h"
#include "ModalDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
std::optional<int> nextAnswer;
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
    }
    widenForInformativeText(box, content.informativeText);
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
