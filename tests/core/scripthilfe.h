#pragma once
// What the tests of the script flows share: the scripted message boxes
// (Scriptmelder), and a game directory with a catalog whose lines read "L<number>".
#include "platform/scriptmelder.h"
#include "spiel/laufendeprogramme.h"
#include "programm/programmzustand.h"
#include "meldungsvergleich.h"
#include "testdateien.h"

struct Scriptordner {
    Scriptordner() {
        zustand.Spielpfad = ordner.spielpfad();
        zustand.Catalogdatei = "Deutsch.txt";
        zustand.Einstellungsordner = einstellungen.wurzel();
        for (std::size_t i = 0; i < zustand.Catalog.size(); ++i) zustand.Catalog[i] = "L" + std::to_string(i);
    }
    std::string wolfconfig() const { return lies(ordner.pfad("wolfconfig_mp.cfg")); }

    TempOrdner ordner;
    TempOrdner einstellungen;
    Programmzustand zustand;
};

// A machine on which the game is not running.
inline const Programmliste kKeinSpiel = [] { return std::vector<std::string>{}; };

// The boxes every generation may show, from the catalog lines "L<number>".
inline const Meldung kFrage{"L39", "L40", Symbol::Frage, Knoepfe::JaNein};
inline const Meldung kAbgebrochen{"L42", "L43", Symbol::Information, Knoepfe::OK};
inline const Meldung kTasteFehlt{"L41", std::nullopt, Symbol::Warnung, Knoepfe::OK};
inline const Meldung kFesteFrage{"Wollen sie wirklich das Skript generieren?", "Skript fertigstellen?", Symbol::Frage,
                                 Knoepfe::JaNein};
inline const Meldung kFestAbgebrochen{"Generierung wurde abgebrochen!", "Abbruch", Symbol::Information, Knoepfe::OK};
