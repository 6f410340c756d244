#pragma once

#include <QObject>

class QDBusVariant;

// The desktop's light or dark preference, as the desktop portal announces it ("color-scheme":
// 1 dark, 2 light, 0 none). Qt 6.4 has no API for it. Asked without blocking, and again when a
// portal starts on the bus: the answer, and every later change, arrive as a signal.
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    bool prefersDark() const { return m_prefersDark; }

signals:
    void changed();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read();
    void setScheme(uint scheme);

    bool m_prefersDark = false;
};
