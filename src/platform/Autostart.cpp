#include "Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {
// Marks an entry this class wrote: only such an entry is replaced or removed.
const QByteArray ownMarkKey = "X-Velmora-Autostart";
const QByteArray ownMarkValue = "true";

// The lines of the entry's [Desktop Entry] group as key and value, or nothing when unreadable.
std::optional<QList<std::pair<QByteArray, QByteArray>>> entryLines()
{
    QFile file(Autostart::entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<std::pair<QByteArray, QByteArray>> lines;
    bool inMainGroup = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inMainGroup && equals > 0)
            lines.append({line.first(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return lines;
}

// One argument of an Exec line: quoted, with the characters the quotes reserve escaped, and "%"
// doubled, since it starts field codes. The line is then escaped again as a string value of a
// desktop entry, so that a line break in a path stays inside the value.
QByteArray execArgument(const QString &argument)
{
    QByteArray quoted = "\"";
    for (const char c : argument.toUtf8()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c == '%' ? "%%" : QByteArray(1, c);
    }
    quoted += '"';
    QByteArray escaped;
    for (const char c : std::as_const(quoted)) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Other control characters have no escape in a desktop entry.
bool fitsAnEntry(const QString &program)
{
    return std::none_of(program.cbegin(), program.cend(), [](QChar c) {
        return (c.unicode() < 0x20 || c.unicode() == 0x7f) && c != u'\n' && c != u'\t' &&
               c != u'\r';
    });
}
} // namespace

Autostart::Autostart(QString program)
    : m_program(std::move(program))
{}

QString Autostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/" VELMORA_APP_ID ".desktop");
}

bool Autostart::isEnabled() const
{
    const auto lines = entryLines();
    if (!lines)
        return false;
    for (const auto &[key, value] : *lines) {
        if (key == "Hidden" && value == "true")
            return false;
    }
    return true;
}

bool Autostart::isOurs()
{
    const auto lines = entryLines();
    return lines && lines->contains(std::pair(ownMarkKey, ownMarkValue));
}

QString Autostart::setEnabled(bool enabled) const
{
    const QString path = entryPath();
    // A link is followed only to an entry this class wrote: one that points nowhere would have the
    // entry written wherever it points.
    const QFileInfo entry(path);
    if ((entry.exists() || entry.isSymLink()) && !isOurs())
        return QCoreApplication::translate(
                   "Autostart", "%1 was not made by Velmora, so Velmora leaves it as it is. Change "
                                "it in your desktop's autostart settings, or remove it.")
            .arg(path);
    if (!enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            return QCoreApplication::translate("Autostart", "Velmora could not remove %1: %2")
                .arg(path, file.errorString());
        return {};
    }
    if (!fitsAnEntry(m_program))
        return QCoreApplication::translate(
                   "Autostart",
                   "Velmora runs from %1, whose name holds a control character that an "
                   "autostart entry cannot hold. Move Velmora to a folder with a plain "
                   "name.")
            .arg(m_program);
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Autostart", "Velmora could not create the folder %1.")
            .arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText(m_program)) < 0 || !file.commit())
        return QCoreApplication::translate("Autostart", "Velmora could not write %1: %2")
            .arg(path, file.errorString());
    return {};
}

QByteArray Autostart::entryText(const QString &program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velmora\n"
           "Comment=Quick notes that live in the system tray\n"
           "Icon=" VELMORA_APP_ID "\n"
           "Exec=" +
           execArgument(program) +
           "\n"
           "Terminal=false\n"
           "StartupNotify=false\n"
           "X-GNOME-Autostart-enabled=true\n" +
           ownMarkKey + '=' + ownMarkValue + '\n';
}
