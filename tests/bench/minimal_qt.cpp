// The yardstick for the program's start-up: Qt's own first example, one
// window holding one button that says hello, of the start window's size.
// Started as "minimal_qt leer" the window stays empty and draws no text.
#include <QApplication>
#include <QPushButton>
#include <cstring>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    const bool leer = argc > 1 && std::strcmp(argv[1], "leer") == 0;
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Hello world"));
    fenster.resize(137, 316);
    if (!leer) (new QPushButton(QStringLiteral("Hello world!"), &fenster))->setGeometry(8, 8, 121, 25);
    fenster.show();
    return anwendung.exec();
}
