#pragma once
// A whole program for window tests: a program folder with catalogs and the
// alias source, a game directory, the state, the scripted desktop and every
// window registered. Catalog lines read "D<n>" (German) and "E<n>" (English),
// so a test sees which line of which catalog a text came from.
#include <QCoreApplication>
#include <QTest>

#include "zusammenbau/fensterliste.h"
#include "spiel/spielordner.h"
#include "core/testdateien.h"
#include "meldungsvergleich.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/skript_plattform.h"
#include "fensterumgebung/umgebung.h"

inline std::string testcatalog(const std::string& vorsilbe) {
    std::string text;
    for (int i = 0; i < 91; ++i) text += vorsilbe + std::to_string(i) + "\r\n";
    return text;
}

inline const std::string kTestalias = std::string(kAliasversion) + "\r\nset gren \"vstr gren_draw\"\r\n";

struct Programmumgebung {
    Programmumgebung() {
        std::filesystem::create_directory(programm.pfad("catalogs"));
        programm.datei("catalogs/Deutsch.txt", testcatalog("D"));
        programm.datei("catalogs/Englisch.txt", testcatalog("E"));
        programm.datei("bindalias_rtcw.cfg", kTestalias);
        plattform.werte().datenordner = programm.wurzel();
        plattform.werte().einstellungsordner = programm.wurzel();
        registriereFenster(umgebung);
    }

    ~Programmumgebung() {
        for (const Fenstereintrag& eintrag : fensterliste()) delete fenster.geladen(eintrag.typ);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The settings file of an earlier run, with the game directory in order.
    void eingerichtet(const std::string& catalog = "Deutsch.txt", const std::string& tastatur = "0") {
        programm.datei("quorvel_rtcw.cfg", spiel.spielpfad() + "\r\n" + tastatur + "\r\n" + catalog + "\r\n");
        spiel.datei("autoexec.cfg", std::string(kExeczeile) + "\r\n");
        spiel.datei("bindalias_rtcw.cfg", kTestalias);
    }

    template <class T>
    T& geladen() {
        T* f = fenster.geladen<T>();
        if (!f) throw std::logic_error("window not loaded");
        return *f;
    }

    TempOrdner programm;
    TempOrdner spiel;
    Programmzustand zustand;
    SkriptPlattform plattform;
    Fensterverwaltung fenster{plattform};
    std::vector<std::string> laufend;  // the programs running on the machine; a test may start the game here
    Umgebung umgebung{zustand, plattform, fenster, [this] { return laufend; }, {}};
};
