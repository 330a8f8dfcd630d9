#include "belegung/bindentfernen.h"

#include <algorithm>
#include <map>

#include "programm/spielart.h"
#include "programm/zusatztexte.h"
#include "grund/schreibsperre.h"
#include "grund/textdatei.h"
#include "spiel/spielbelegung.h"
#include "spiel/spiellaeuft.h"

namespace {

bool zeilenende(char c) { return c == '\r' || c == '\n'; }

// A whole file's bytes, or why it could not be read.
struct Dateiinhalt {
    std::string bytes;
    std::optional<Dateifehler> fehler;
};

Dateiinhalt lies(const std::string& pfad) {
    Dateiinhalt inhalt;
    Lesedatei datei(pfad);
    for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
        inhalt.bytes.append(stueck);
        datei.verbrauche(stueck.size());
    }
    inhalt.fehler = datei.fehler();
    return inhalt;
}

using Bereiche = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

struct Datei {
    std::string pfad;
    Dateiinhalt vorher;
    Bereiche befehle;
};

std::string gezeigt(std::string_view befehl) {
    while (!befehl.empty() && static_cast<unsigned char>(befehl.front()) <= ' ') befehl.remove_prefix(1);
    std::string text(befehl.substr(0, kGezeigteLaenge));
    if (befehl.size() > kGezeigteLaenge) text += "\x85";
    for (char& c : text)
        if (zeilenende(c)) c = ' ';
    return text;
}

}  // namespace

std::string ohneBefehle(std::string_view bytes, Bereiche befehle) {
    std::sort(befehle.begin(), befehle.end());
    std::string rest;
    rest.reserve(bytes.size());
    std::uint64_t von = 0;
    for (auto [anfang, ende] : befehle) {
        if (anfang < von || ende > bytes.size() || anfang >= ende) continue;
        const bool zeilenanfang = anfang == 0 || zeilenende(bytes[anfang - 1]);
        if (ende < bytes.size() && bytes[ende] == ';') {
            ++ende;
        } else if (zeilenanfang && (ende == bytes.size() || zeilenende(bytes[ende]))) {
            if (ende < bytes.size()) ende += bytes.compare(ende, 2, "\r\n") == 0 ? 2 : 1;
        } else if (anfang > von && bytes[anfang - 1] == ';') {
            --anfang;
        }
        rest.append(bytes.substr(von, anfang - von));
        von = ende;
    }
    rest.append(bytes.substr(von));
    return rest;
}

bool Bindentfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                   std::string_view taste) {
    const std::string& catalogdatei = zustand.Catalogdatei;
    const Spielbelegung spiel = Spielbelegunglesen(zustand.Spielpfad, spielartAus(zustand.Tastatur));
    if (spiel.fehler) {
        melder.melde(lesefehlerMeldung(*spiel.fehler, catalogdatei));
        return false;
    }
    const Tastenbelegung* bind = spiel.belegung(taste);
    if (!bind) return false;
    if (!bind->ort.variable.empty()) {
        melder.melde({einsetzen(zusatztext(Zusatztext::BelegungUeberVariable, catalogdatei),
                                {taste, bind->ort.variable, bind->ort.datei, std::to_string(bind->ort.zeile)}),
                      zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Information, Knoepfe::OK});
        return false;
    }
    // The bind and every earlier one that it overrides: else the earlier one would bind the key again.
    std::map<std::string, Datei> dateien;
    std::vector<const Befehlsort*> orte;
    for (const Tastenschritt& schritt : bind->frueher)
        if (schritt.bindet && schritt.ort.variable.empty() && !schritt.ort.datei.empty()) orte.push_back(&schritt.ort);
    orte.push_back(&bind->ort);
    std::string liste;
    std::size_t gezeigte = 0;
    for (const Befehlsort* ort : orte) {
        Datei& datei = dateien[ort->datei];
        if (datei.pfad.empty()) {
            datei.pfad = zustand.Spielpfad + ort->datei;
            datei.vorher = lies(datei.pfad);
            if (datei.vorher.fehler) {
                melder.melde(lesefehlerMeldung(*datei.vorher.fehler, catalogdatei));
                return false;
            }
        }
        if (ort->ende > datei.vorher.bytes.size()) continue;
        datei.befehle.push_back({ort->anfang, ort->ende});
        if (++gezeigte > kGezeigteZeilen) continue;
        if (!liste.empty()) liste += "\r\n";
        liste += ort->datei + ": " + gezeigt(std::string_view(datei.vorher.bytes).substr(ort->anfang, ort->ende - ort->anfang));
    }
    if (gezeigte > kGezeigteZeilen)
        liste += "\r\n" + einsetzen(zusatztext(Zusatztext::BelegungWeitereZeilen, catalogdatei),
                                    {std::to_string(gezeigte - kGezeigteZeilen)});
    std::string namen;
    for (const auto& [name, datei] : dateien) namen += (namen.empty() ? "" : ", ") + name;
    const Meldung frage{einsetzen(zusatztext(Zusatztext::BelegungEntfernenFrage, catalogdatei), {taste, namen, liste}),
                        zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Frage, Knoepfe::JaNein};
    if (melder.melde(frage) != IDYES) return false;
    if (!trotzSpielSchreiben(melder, programme, catalogdatei)) return false;
    // The game, an editor or another copy of the program may have written a
    // file while the questions were open: then the commands shown are not the
    // commands that would go. The looks and the writes hold every file's
    // lock, so another instance of the program cannot write between them.
    std::vector<Schreibsperre> sperren(dateien.size());
    auto sperre = sperren.begin();
    for (const auto& [name, datei] : dateien)
        if (auto fehler = (sperre++)->nehmen(datei.pfad)) {
            sperren.clear();
            melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
            return false;
        }
    for (const auto& [name, datei] : dateien) {
        const Dateiinhalt jetzt = lies(datei.pfad);
        if (jetzt.fehler || jetzt.bytes != datei.vorher.bytes) {
            sperren.clear();
            melder.melde({einsetzen(zusatztext(Zusatztext::BelegungGeaendert, catalogdatei), {datei.pfad}),
                          zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK});
            return false;
        }
    }
    bool geschrieben = false;
    for (const auto& [name, datei] : dateien) {
        if (auto fehler = ersetzen(datei.pfad, ohneBefehle(datei.vorher.bytes, datei.befehle))) {
            sperren.clear();
            melder.melde(schreibfehlerMeldung(*fehler, catalogdatei));
            return geschrieben;
        }
        geschrieben = true;
    }
    return geschrieben;
}
