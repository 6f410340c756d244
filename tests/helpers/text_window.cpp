// Shows a few lines of known text, large and black on white, in an undecorated window at a given
// place, until it is killed: something of another program's on screen for a scan to read.
//
//   text_window X Y LINE...

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 3)
        return 2;
    QLabel label(arguments.mid(2).join(QLatin1Char('\n')));
    label.setWindowFlag(Qt::FramelessWindowHint);
    label.setStyleSheet(QStringLiteral("background: white; color: black; padding: 24px;"));
    QFont font = label.font();
    font.setPixelSize(32);
    label.setFont(font);
    label.move(arguments.at(0).toInt(), arguments.at(1).toInt());
    label.show();
    return app.exec();
}
