// The yardstick for the program's start-up: Qt's own first example, one
// window holding one button that says hello, of the start window's size.
// Started as "minimal_qt leer" the window stays empty and draws no text;
// started as "minimal_qt knoepfe" it holds what the start window holds, a
// menu bar and nine buttons with their captions, and nothing else of the
// program.
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <cstring>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    const char* art = argc > 1 ? argv[1] : "";
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Hello world"));
    fenster.resize(137, 316);
    if (std::strcmp(art, "knoepfe") == 0) {
        (new QMenuBar(&fenster))->addMenu(QStringLiteral("Datei"));
        const char* const texte[] = {"Wähle Soldatenart", "Waffenscripte", "Namenswechselscript",
                                     "Radiomessagescript", "Chatscript",    "Lautstärke-Script",
                                     "Diverse Scripte",   "CFG-Editor",    "Beenden"};
        int oben = 26;
        for (const char* text : texte) {
            (new QPushButton(QString::fromUtf8(text), &fenster))->setGeometry(8, oben, 121, 25);
            oben += 32;
        }
    } else if (std::strcmp(art, "leer") != 0) {
        (new QPushButton(QStringLiteral("Hello world!"), &fenster))->setGeometry(8, 8, 121, 25);
    }
    fenster.show();
    return anwendung.exec();
}
