// Renders the program's painted logo to a PNG file, so that the desktop's
// menu entry shows the same picture as the program's windows.
//
//   symbolbild FILE.png SIZE
#include <QGuiApplication>
#include <QString>

#include "start/fenster/logo.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    const int seite = QString::fromLocal8Bit(argv[2]).toInt();
    if (seite <= 0) return 2;
    return logobild(QSize(seite, seite)).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
