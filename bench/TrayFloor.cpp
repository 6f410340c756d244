// The least a tray application can do: a tray icon, and a plain window that a left click on the
// icon shows and the next one hides again. What Velmora needs to start, to stay resident and to
// open its window is compared with what this program needs for the same.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Hiding the window must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QWidget window;
    window.resize(420, 340);

    QPixmap pixmap(22, 22);
    pixmap.fill(QColor(0x30, 0x60, 0x90));
    QSystemTrayIcon icon{QIcon(pixmap)};
    QObject::connect(&icon, &QSystemTrayIcon::activated, &window,
                     [&window](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger)
                             window.setVisible(!window.isVisible());
                     });
    icon.show();
    return app.exec();
}
