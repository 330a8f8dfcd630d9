#include <QApplication>

#include "zusammenbau/fensterliste.h"
#include "app/programmorte.h"
#include "app/fenster/logo.h"
#include "platform/qt_plattform.h"
#include "app/fenster/umgebung.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    anwendung.setQuitOnLastWindowClosed(false);

    Programmwerte werte;
    const auto orte = systemProgrammorte(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()).make_preferred());
    werte.datenordner = orte.daten;
    werte.einstellungsordner = orte.einstellungen;
    werte.major = QUORVEL_VERSION_MAJOR;
    werte.minor = QUORVEL_VERSION_MINOR;
    werte.revision = QUORVEL_VERSION_PATCH;

    Programmzustand zustand;
    QtPlattform plattform(werte);
    Fensterverwaltung fenster(plattform);
    Umgebung umgebung{zustand, plattform, fenster, [] { return laufendeProgramme(); }, systemSuchorte()};
    registriereFenster(umgebung);
    anwendung.setWindowIcon(programmsymbol());

    // The start window's load step is the program start; the program then runs
    // until its last window is unloaded.
    fenster.zeigeNichtmodal(Fenstername::start);
    fenster.beiLetztemFenster([] { QCoreApplication::quit(); });
    return anwendung.exec();
}
