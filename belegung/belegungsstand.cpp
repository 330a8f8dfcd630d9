/*
 * Reads the player's binds for the key-bindings window and answers what state each key is in.
 * Belegunglesen wraps lesen so that running out of memory yields an empty stand marked
 * speichermangel instead of an exception. lesen first checks the size of wolfconfig_mp.cfg, then
 * takes the game's binds and marks each one the program wrote. Belegungsfehler turns a stand
 * without binds into the box text, and ortstext names where a bind was set.
 */
#include "belegung/belegungsstand.h"

#include <algorithm>
#include <new>

#include "grund/textdatei.h"
#include "programm/zusatztexte.h"
#include "spiel/eigenebinds.h"
#include "spiel/spieldateien.h"
#include "spiel/spieltasten.h"

// Binary search over eintraege. It relies on them being sorted by key number. A name the game does
// not know has no number, so it gets no bind.
const Bindeintrag* Belegungsstand::bindDer(std::string_view taste) const {
    const auto nummer = Spieltaste(art, taste);
    if (!nummer) return nullptr;
    const auto it = std::lower_bound(eintraege.begin(), eintraege.end(), *nummer,
                                     [](const Bindeintrag& e, int t) { return e.taste < t; });
    return it != eintraege.end() && it->taste == *nummer ? &*it : nullptr;
}

// fruehereBinds is checked before eigen, so a program's bind that overrides earlier ones shows as
// Mehrfach, not Programm.
Tastenzustand Belegungsstand::zustand(std::string_view taste) const {
    const Bindeintrag* bind = bindDer(taste);
    if (!bind) return Tastenzustand::Frei;
    if (bind->fruehereBinds > 0) return Tastenzustand::Mehrfach;
    return bind->eigen ? Tastenzustand::Programm : Tastenzustand::Spiel;
}

namespace {

Belegungsstand lesen(std::string_view spielpfad, Spielart art, const std::filesystem::path& einstellungsordner,
                     std::span<const std::string_view> eigeneBefehle, const std::atomic<bool>* abbrechen) {
    Belegungsstand stand;
    stand.art = art;
    // A file that cannot be opened passes this check, and the game's reader below reports it. Only
    // an open file above 16777216 bytes skips all reading.
    if (const Lesedatei datei(std::string(spielpfad) + std::string(kWolfconfig));
        datei.offen() && datei.groesse() > kBelegungHoechstgroesse) {
        stand.zuGross = datei.groesse();
        return stand;
    }
    // Each key keeps at most kGezeigteFruehere (16) earlier binds here; a removal reads the full
    // history itself.
    Spielbelegung spiel = Spielbelegunglesen(spielpfad, art, Leseweise{.abbrechen = abbrechen, .verlaufGrenze = kGezeigteFruehere});
    stand.fehler = std::move(spiel.fehler);
    if (stand.fehler) return stand;
    stand.unlesbar = std::move(spiel.unlesbar);
    // The record is read once and used for every bind below.
    const std::vector<EigenerBind> record = eigeneBinds(einstellungsordner);
    for (Tastenbelegung& bind : spiel.tasten) {
        Bindeintrag eintrag;
        // eigen is decided while bind still holds its data; the move on the next line empties it.
        eintrag.eigen = eigenerBind(bind, spielpfad, art, record, eigeneBefehle);
        // Only the Tastenbelegung base of the entry is assigned, so eigen stays as set.
        static_cast<Tastenbelegung&>(eintrag) = std::move(bind);
        stand.eintraege.push_back(std::move(eintrag));
    }
    return stand;
}

}  // namespace

Belegungsstand Belegunglesen(std::string_view spielpfad, Spielart art, const std::filesystem::path& einstellungsordner,
                             std::span<const std::string_view> eigeneBefehle, const std::atomic<bool>* abbrechen) {
    try {
        return lesen(spielpfad, art, einstellungsordner, eigeneBefehle, abbrechen);
    } catch (const std::bad_alloc&) {
        Belegungsstand stand;
        stand.art = art;
        stand.speichermangel = true;
        return stand;
    }
}

std::optional<Meldung> Belegungsfehler(const Belegungsstand& stand, std::string_view datei,
                                       std::string_view catalogdatei) {
    // The order decides which box shows: memory first, then size, then read error. For a 20 MiB
    // file the size text gets the name, "20971520" and "16777216".
    if (stand.speichermangel) return speichermangelMeldung(datei, catalogdatei);
    if (stand.zuGross)
        return Meldung{einsetzen(zusatztext(Zusatztext::BelegungZuGross, catalogdatei),
                                 {datei, std::to_string(*stand.zuGross), std::to_string(kBelegungHoechstgroesse)}),
                       zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Information, Knoepfe::OK};
    if (stand.fehler) return lesefehlerMeldung(*stand.fehler, catalogdatei);
    return std::nullopt;
}

std::string ortstext(const Befehlsort& ort, std::string_view catalogdatei) {
    std::string text = einsetzen(zusatztext(Zusatztext::BelegungOrt, catalogdatei), {ort.datei, std::to_string(ort.zeile)});
    // A bind made through a variable's text gets " (vstr name)" after the file and line.
    if (!ort.variable.empty()) text += " (vstr " + ort.variable + ")";
    return text;
}
