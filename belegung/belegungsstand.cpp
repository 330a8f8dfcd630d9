#include "belegung/belegungsstand.h"

#include <algorithm>

#include "programm/zusatztexte.h"
#include "spiel/eigenebinds.h"
#include "spiel/spieltasten.h"

const Bindeintrag* Belegungsstand::bindDer(std::string_view taste) const {
    const auto nummer = Spieltaste(art, taste);
    if (!nummer) return nullptr;
    const auto it = std::lower_bound(eintraege.begin(), eintraege.end(), *nummer,
                                     [](const Bindeintrag& e, int t) { return e.taste < t; });
    return it != eintraege.end() && it->taste == *nummer ? &*it : nullptr;
}

Tastenzustand Belegungsstand::zustand(std::string_view taste) const {
    const Bindeintrag* bind = bindDer(taste);
    if (!bind) return Tastenzustand::Frei;
    if (bind->fruehereBinds > 0) return Tastenzustand::Mehrfach;
    return bind->eigen ? Tastenzustand::Programm : Tastenzustand::Spiel;
}

Belegungsstand Belegunglesen(std::string_view spielpfad, Spielart art, const std::filesystem::path& einstellungsordner,
                             std::span<const std::string_view> eigeneBefehle, const std::atomic<bool>* abbrechen) {
    Spielbelegung spiel = Spielbelegunglesen(spielpfad, art, Leseweise{true, abbrechen, kGezeigteFruehere});
    Belegungsstand stand;
    stand.art = art;
    stand.fehler = std::move(spiel.fehler);
    if (stand.fehler) return stand;
    const std::vector<EigenerBind> record = eigeneBinds(einstellungsordner);
    for (Tastenbelegung& bind : spiel.tasten) {
        Bindeintrag eintrag;
        eintrag.eigen = eigenerBind(bind, spielpfad, art, record, eigeneBefehle);
        static_cast<Tastenbelegung&>(eintrag) = std::move(bind);
        stand.eintraege.push_back(std::move(eintrag));
    }
    return stand;
}

std::string ortstext(const Befehlsort& ort, std::string_view catalogdatei) {
    std::string text = einsetzen(zusatztext(Zusatztext::BelegungOrt, catalogdatei), {ort.datei, std::to_string(ort.zeile)});
    if (!ort.variable.empty()) text += " (vstr " + ort.variable + ")";
    return text;
}
