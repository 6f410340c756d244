#pragma once

#include <QByteArray>
#include <QString>

// The user's XDG autostart entry for the application, $XDG_CONFIG_HOME/autostart/<app id>.desktop:
// while it is there (and not hidden), the desktop starts the program at login. The file itself is
// the setting; nothing else remembers it. An entry of that name that this class did not write is
// the user's or another program's: it counts for isEnabled() but is never changed or removed.
class Autostart {
public:
    // `program` is the absolute path of the binary the entry starts.
    explicit Autostart(QString program);

    static QString entryPath();

    // Whether the entry is there and not hidden.
    bool isEnabled() const;

    // Writes the entry, or removes it. Returns why that failed (a sentence for the user), or an
    // empty string when the entry now is as asked.
    QString setEnabled(bool enabled) const;

    // The entry's text for `program`.
    static QByteArray entryText(const QString &program);

private:
    static bool isOurs();

    QString m_program;
};
