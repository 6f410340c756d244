// Moves the pointer, clicks and types in a GNOME session through Mutter's remote desktop
// interface, as a person at the machine would; the input reaches the shell's own panel and menus,
// which no X tool does. Reads one command a line and answers each with "ok" once the shell took
// it, or "error: ..." (the session lives as long as this program):
//   move X Y         the pointer to X, Y on the screen
//   click BUTTON     press and release: 1 left, 2 middle, 3 right
//   press BUTTON     only press, for a drag; release BUTTON ends it
//   key KEYSYM...    press and release each key, given by its X keysym name (Escape, Return, Down)
//                    or a combination of them joined by + (ctrl+t)
//   type TEXT        type the text, letter by letter

#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QHash>
#include <QPointF>
#include <QTextStream>
#include <QThread>

#include <optional>

namespace {

const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

// The few keysyms the tests name; a letter or digit is its own keysym.
uint keysym(const QString &name)
{
    static const QHash<QString, uint> named = {
        {QStringLiteral("Escape"), 0xff1b}, {QStringLiteral("Return"), 0xff0d},
        {QStringLiteral("Down"), 0xff54},   {QStringLiteral("Up"), 0xff52},
        {QStringLiteral("Tab"), 0xff09},    {QStringLiteral("ctrl"), 0xffe3},
        {QStringLiteral("alt"), 0xffe9},    {QStringLiteral("shift"), 0xffe1},
    };
    if (named.contains(name))
        return named.value(name);
    return name.size() == 1 ? name.at(0).toLower().unicode() : 0;
}

class RemoteInput {
public:
    bool start(QString *error)
    {
        QDBusInterface desktop(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                               QStringLiteral("org.gnome.Mutter.RemoteDesktop"));
        const QDBusReply<QDBusObjectPath> path = desktop.call(QStringLiteral("CreateSession"));
        if (!path.isValid()) {
            *error = path.error().message();
            return false;
        }
        m_session = std::make_unique<QDBusInterface>(
            service, path.value().path(), QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"));
        return call(QStringLiteral("Start"), {}, error);
    }

    bool run(const QString &line, QString *error)
    {
        const QString command = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (command == QLatin1String("move")) {
            // Relative motion needs no screen cast: the first move starts from the top left
            // corner, where the pointer goes against the screen's edges; the pointer then is
            // where this program put it, and a drag goes straight to its end.
            const QStringList xy = rest.split(u' ');
            if (xy.size() != 2)
                return false;
            const QPointF to(xy.at(0).toDouble(), xy.at(1).toDouble());
            if (!m_position) {
                if (!call(QStringLiteral("NotifyPointerMotionRelative"), {-100000.0, -100000.0},
                          error))
                    return false;
                m_position = QPointF();
            }
            const QPointF by = to - *m_position;
            m_position = to;
            return call(QStringLiteral("NotifyPointerMotionRelative"), {by.x(), by.y()}, error);
        }
        if (command == QLatin1String("click") || command == QLatin1String("press") ||
            command == QLatin1String("release")) {
            // The kernel's codes of the left, middle and right buttons.
            static const QHash<QString, int> buttons = {{QStringLiteral("1"), 0x110},
                                                        {QStringLiteral("2"), 0x112},
                                                        {QStringLiteral("3"), 0x111}};
            const int button = buttons.value(rest);
            const bool down = command != QLatin1String("release");
            const bool up = command != QLatin1String("press");
            return button &&
                   (!down || call(QStringLiteral("NotifyPointerButton"), {button, true}, error)) &&
                   (!up || call(QStringLiteral("NotifyPointerButton"), {button, false}, error));
        }
        if (command == QLatin1String("key")) {
            for (const QString &combination : rest.split(u' ', Qt::SkipEmptyParts)) {
                QList<uint> keys;
                for (const QString &name : combination.split(u'+'))
                    keys.append(keysym(name));
                if (keys.contains(0u)) {
                    *error = QStringLiteral("unknown key ") + combination;
                    return false;
                }
                if (!press(keys, error))
                    return false;
            }
            return true;
        }
        if (command == QLatin1String("type")) {
            for (const QChar letter : rest) {
                // Latin-1 letters are their own keysyms; the shell presses Shift for capitals.
                if (letter.unicode() > 0xff || !press({letter.unicode()}, error))
                    return false;
            }
            return true;
        }
        *error = QStringLiteral("unknown command");
        return false;
    }

private:
    bool press(const QList<uint> &keys, QString *error)
    {
        for (const uint key : keys) {
            if (!call(QStringLiteral("NotifyKeyboardKeysym"), {key, true}, error))
                return false;
        }
        for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
            if (!call(QStringLiteral("NotifyKeyboardKeysym"), {*key, false}, error))
                return false;
        }
        // A person's keys come apart in time; clients read a burst of them in one go.
        QThread::msleep(20);
        return true;
    }

    bool call(const QString &method, const QList<QVariant> &arguments, QString *error)
    {
        const QDBusMessage reply = m_session->callWithArgumentList(QDBus::Block, method, arguments);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            *error = reply.errorMessage();
            return false;
        }
        return true;
    }

    std::unique_ptr<QDBusInterface> m_session;
    std::optional<QPointF> m_position;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    RemoteInput input;
    QString error;
    if (!input.start(&error)) {
        out << "error: " << error << Qt::endl;
        return 1;
    }
    out << "ok" << Qt::endl;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        error.clear();
        if (input.run(line.trimmed(), &error))
            out << "ok" << Qt::endl;
        else
            out << "error: " << (error.isEmpty() ? QStringLiteral("bad command") : error)
                << Qt::endl;
    }
    return 0;
}
