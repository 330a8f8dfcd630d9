#include "belegung/belegungsstand.h"


#include <filesystem>

#include "grund/textdatei.h"

std::vector<const Bindeintrag*> Belegungsstand::bindsDer(std::string_view taste) const {
    std::vector<const Bindeintrag*> binds;
    const auto it = jeTaste.find(tastenschluessel(taste));
    if (it == jeTaste.end()) return binds;
    for (const std::size_t i : it->second) binds.push_back(&eintraege[i]);
    return binds;
}

Tastenzustand Belegungsstand::zustand(std::string_view taste) const {
    const auto it = jeTaste.find(tastenschluessel(taste));
    if (it == jeTaste.end()) return Tastenzustand::Frei;
    if (it->second.size() > 1) return Tastenzustand::Mehrfach;
    return eintraege[it->second.front()].eigen ? Tastenzustand::Programm : Tastenzustand::Spiel;
}

Belegungsstand Belegung(std::string_view bytes, const std::atomic<bool>* abbrechen) {
    Belegungsstand stand;
    stand.eintraege = Bindeintraege(bytes, abbrechen);
    for (std::size_t i = 0; i < stand.eintraege.size(); ++i)
        stand.jeTaste[tastenschluessel(stand.eintraege[i].taste)].push_back(i);
    return stand;
}

Dateiinhalt Dateilesen(const Dateipfad& pfad, const std::atomic<bool>* abbrechen) {
    Dateiinhalt inhalt;
    Lesedatei datei(pfad);
    while (!datei.amEnde()) {
        if (abbrechen && abbrechen->load(std::memory_order_relaxed)) break;
        const std::string_view stueck = datei.puffer();
        inhalt.bytes.append(stueck);
        datei.verbrauche(stueck.size());
    }
    inhalt.fehler = datei.fehler();
    return inhalt;
}

Belegungsstand Belegunglesen(const Dateipfad& pfad, const std::atomic<bool>* abbrechen) {
    Dateiinhalt inhalt = Dateilesen(pfad, abbrechen);
    if (inhalt.fehler) {
        Belegungsstand stand;
        // The game writes the file on its first exit: until then nothing is bound.
        std::error_code fehler;
        if (std::filesystem::exists(pfad.nativ(), fehler) || fehler) stand.fehler = std::move(inhalt.fehler);
        return stand;
    }
    return Belegung(inhalt.bytes, abbrechen);
}
