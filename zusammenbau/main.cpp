#include <QApplication>

#include "zusammenbau/befehlszeile.h"
#include "zusammenbau/programmlauf.h"
#include "programm/programmorte.h"
#include "start/fenster/logo.h"
#include "platform/qt/qt_plattform.h"

namespace {

// The running programs the program looks at. On Linux a test may name a folder
// laid out like /proc with --prozesse=FOLDER, so that no program outside the
// test (a player's game, say) changes what the test sees. It only decides
// whether the program warns that the game is running; whoever can start the
// program with an option can also end the game.
Programmliste programmliste() {
#ifndef _WIN32
    static const QString kOption = QStringLiteral("--prozesse=");
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.startsWith(kOption)) {
            const std::filesystem::path proc(argument.mid(kOption.size()).toStdU16String());
            return [proc] { return laufendeProgramme(proc); };
        }
#endif
    return [] { return laufendeProgramme(); };
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto ende = Befehlszeile(argc, argv)) return *ende;
    QApplication anwendung(argc, argv);
    anwendung.setQuitOnLastWindowClosed(false);

    QtPlattform plattform(programmwerte());
    Programmlauf programm(plattform, programmliste());
    anwendung.setWindowIcon(programmsymbol());
    // The program runs until its last window is unloaded.
    programm.starte([] { QCoreApplication::quit(); });
    return anwendung.exec();
}
