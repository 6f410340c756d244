#pragma once

#include <QWidget>

// A rounded card in the colour of the notes window's note card, holding one section of the
// settings window.
class SettingsCard : public QWidget {
    Q_OBJECT

public:
    // Takes `content`, padded inside the card.
    explicit SettingsCard(QLayout *content, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
