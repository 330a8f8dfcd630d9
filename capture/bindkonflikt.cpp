#include "capture/bindkonflikt.h"

#include "spiel/spieldateien.h"
#include "grund/textdatei.h"
#include "capture/bindsuche.h"

void Bindkonflikt(Programmzustand& zustand, Meldungsgeber& melder) {
    std::optional<std::string> zeile;
    {
        Lesedatei datei(zustand.Spielpfad + std::string(kWolfconfig));
        if (!datei.offen()) return;
        zeile = Bindsuche(zustand.Taste, datei);
    }
    if (!zeile) return;
    // The line is shown as the player reads it: its own line end is no character.
    if (!zeile->empty() && zeile->back() == '\n') zeile->pop_back();
    const Meldung frage{zustand.Catalog[kZeileSchonBelegt] + ": " + *zeile, std::nullopt, Symbol::Keins,
                        Knoepfe::JaNein};
    if (melder.melde(frage) == IDNO) zustand.Taste = kNichts;
}
