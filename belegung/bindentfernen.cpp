/*
 * Removes a key's binds from the game's files in two steps run off the window's thread, joined by
 * Bindentfernen. vorbereiten finds the bind and the earlier binds it overrides, reads each file
 * once, and records the command ranges and the question. schreiben locks every file, checks that
 * none changed since it was read, and then rewrites each through ohneBefehle. The string gelesen
 * always holds the file being handled, so a memory failure caught in the wrappers can name it.
 */
#include "belegung/bindentfernen.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "programm/spielart.h"
#include "programm/zusatztexte.h"
#include "grund/schreibsperre.h"
#include "grund/textdatei.h"
#include "spiel/spieldateien.h"
#include "spiel/spielbelegung.h"
#include "spiel/spiellaeuft.h"
#include "spiel/spieltasten.h"

namespace {

bool zeilenende(char c) { return c == '\r' || c == '\n'; }

// A whole file's bytes; its read error when it could not be read.
std::optional<Dateifehler> lies(const std::string& pfad, std::string& bytes) {
    Lesedatei datei(pfad);
    // Reserving the full size up front avoids repeated growth while appending the pieces.
    if (datei.offen()) bytes.reserve(datei.groesse());
    for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
        bytes.append(stueck);
        datei.verbrauche(stueck.size());
    }
    return datei.fehler();
}

// Whether the file still holds exactly these bytes, compared piece by piece
// without a second copy of it.
bool unveraendert(const std::string& pfad, std::string_view bytes) {
    Lesedatei datei(pfad);
    for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
        // Each piece must be the next bytes of the read copy. A file that grew fails here on its
        // extra piece; a file that shrank leaves bytes over at the end.
        if (!bytes.starts_with(stueck)) return false;
        bytes.remove_prefix(stueck.size());
        datei.verbrauche(stueck.size());
    }
    return !datei.fehler() && bytes.empty();
}

std::string gezeigt(std::string_view befehl) {
    while (!befehl.empty() && static_cast<unsigned char>(befehl.front()) <= ' ') befehl.remove_prefix(1);
    std::string text(befehl.substr(0, kGezeigteLaenge));
    if (befehl.size() > kGezeigteLaenge) text += "\x85";
    // Line ends become blanks, so each shown command stays on one line of the list.
    for (char& c : text)
        if (zeilenende(c)) c = ' ';
    return text;
}

Entfernung vorbereiten(const Programmzustand& zustand, std::string_view taste, std::string& gelesen) {
    const std::string& catalogdatei = zustand.Catalogdatei;
    Entfernung entfernung;
    // Set before the game's reader runs, so a memory failure there names wolfconfig_mp.cfg.
    gelesen = zustand.Spielpfad + std::string(kWolfconfig);
    const Spielart art = spielartAus(zustand.Tastatur);
    const std::optional<int> nummer = Spieltaste(art, taste);
    // An unknown key name gives an Entfernung with neither a box nor a question, and the removal
    // ends without a word.
    if (!nummer) return entfernung;
    // verlaufTaste asks for the whole history of this key, not the 16 that the window keeps.
    const Spielbelegung spiel = Spielbelegunglesen(zustand.Spielpfad, art, Leseweise{.verlaufTaste = nummer});
    if (spiel.fehler) {
        entfernung.meldung = lesefehlerMeldung(*spiel.fehler, catalogdatei);
        return entfernung;
    }
    const Tastenbelegung* bind = spiel.belegung(taste);
    if (!bind) return entfernung;
    // A bind made by a variable's text cannot be cut from one line, so the removal stops with a
    // box naming the variable and where it ran.
    if (!bind->ort.variable.empty()) {
        entfernung.meldung = {einsetzen(zusatztext(Zusatztext::BelegungUeberVariable, catalogdatei),
                                        {taste, bind->ort.variable, bind->ort.datei, std::to_string(bind->ort.zeile)}),
                              zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Information, Knoepfe::OK};
        return entfernung;
    }
    // The bind and every earlier one that it overrides: else the earlier one would bind the key again.
    std::vector<const Befehlsort*> orte;
    for (const Tastenschritt& schritt : bind->frueher)
        if (schritt.bindet && schritt.ort.variable.empty() && !schritt.ort.datei.empty()) orte.push_back(&schritt.ort);
    orte.push_back(&bind->ort);
    std::map<std::string, Entfernung::Datei> dateien;
    std::string liste;
    std::size_t gezeigte = 0;
    for (const Befehlsort* ort : orte) {
        Entfernung::Datei& datei = dateien[ort->datei];
        // An empty path marks a file not yet read, so each file is read once however many commands
        // it holds.
        if (datei.pfad.empty()) {
            datei.pfad = gelesen = zustand.Spielpfad + ort->datei;
            if (auto fehler = lies(datei.pfad, datei.bytes)) {
                entfernung.meldung = lesefehlerMeldung(*fehler, catalogdatei);
                return entfernung;
            }
        }
        // A range beyond the bytes read is not removed or shown.
        if (ort->ende > datei.bytes.size()) continue;
        datei.befehle.push_back({ort->anfang, ort->ende});
        if (++gezeigte > kGezeigteZeilen) continue;
        if (!liste.empty()) liste += "\r\n";
        liste += ort->datei + ": " + gezeigt(std::string_view(datei.bytes).substr(ort->anfang, ort->ende - ort->anfang));
    }
    if (gezeigte > kGezeigteZeilen)
        liste += "\r\n" + einsetzen(zusatztext(Zusatztext::BelegungWeitereZeilen, catalogdatei),
                                    {std::to_string(gezeigte - kGezeigteZeilen)});
    std::string namen;
    // The std::map orders the files by name, so the names are joined in that order.
    for (auto& [name, datei] : dateien) {
        namen += (namen.empty() ? "" : ", ") + name;
        entfernung.dateien.push_back(std::move(datei));
    }
    entfernung.frage = {einsetzen(zusatztext(Zusatztext::BelegungEntfernenFrage, catalogdatei), {taste, namen, liste}),
                        zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Frage, Knoepfe::JaNein};
    return entfernung;
}

Entfernungsergebnis schreiben(const Entfernung& entfernung, std::string_view catalogdatei, std::string& gelesen) {
    // The game, an editor or another copy of the program may have written a
    // file while the questions were open: then the commands shown are not the
    // commands that would go. The looks and the writes hold every file's
    // lock, so another instance of the program cannot write between them.
    std::vector<Schreibsperre> sperren(entfernung.dateien.size());
    // Every lock is taken before any file is compared. A failing lock returns, and the locks
    // already taken are released with the vector.
    for (std::size_t i = 0; i < sperren.size(); ++i)
        if (auto fehler = sperren[i].nehmen(entfernung.dateien[i].pfad))
            return {false, schreibfehlerMeldung(*fehler, catalogdatei)};
    // All files are compared before any write, so one changed file stops every write.
    for (const Entfernung::Datei& datei : entfernung.dateien) {
        gelesen = datei.pfad;
        if (!unveraendert(datei.pfad, datei.bytes))
            return {false, Meldung{einsetzen(zusatztext(Zusatztext::BelegungGeaendert, catalogdatei), {datei.pfad}),
                                   zusatztext(Zusatztext::BelegungTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK}};
    }
    Entfernungsergebnis ergebnis;
    for (const Entfernung::Datei& datei : entfernung.dateien) {
        gelesen = datei.pfad;
        if (auto fehler = ersetzen(datei.pfad, ohneBefehle(datei.bytes, datei.befehle))) {
            ergebnis.meldung = schreibfehlerMeldung(*fehler, catalogdatei);
            return ergebnis;
        }
        // geschrieben stays true if a later file then fails, since the earlier ones are already
        // rewritten.
        ergebnis.geschrieben = true;
    }
    return ergebnis;
}

}  // namespace

std::string ohneBefehle(std::string_view bytes, Befehlsbereiche befehle) {
    // befehle is a copy, so sorting by start does not reorder the caller's ranges.
    std::sort(befehle.begin(), befehle.end());
    std::string rest;
    rest.reserve(bytes.size());
    std::uint64_t von = 0;
    for (auto [anfang, ende] : befehle) {
        // A range that overlaps one already removed, lies outside the bytes or is empty is
        // skipped.
        if (anfang < von || ende > bytes.size() || anfang >= ende) continue;
        const bool zeilenanfang = anfang == 0 || zeilenende(bytes[anfang - 1]);
        // Example with "bind a x;bind b y\n": removing [0,8) takes the following ';' and leaves
        // "bind b y\n". Removing [9,17) instead has no ';' after it and does not start the line,
        // so it takes the ';' before it and leaves "bind a x\n".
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

// A removal that runs out of memory says so and changes nothing more: the
// file being read or written when it ran out is named, and stays as it was.
Entfernung Entfernungvorbereiten(const Programmzustand& zustand, std::string_view taste) {
    std::string gelesen;
    try {
        return vorbereiten(zustand, taste, gelesen);
    } catch (const std::bad_alloc&) {
        // Only the box is set; with no question and no files, nothing is written.
        return {speichermangelMeldung(gelesen, zustand.Catalogdatei), std::nullopt, {}};
    }
}

Entfernungsergebnis Entfernungschreiben(const Entfernung& entfernung, std::string_view catalogdatei) {
    std::string gelesen;
    try {
        return schreiben(entfernung, catalogdatei, gelesen);
    } catch (const std::bad_alloc&) {
        return {false, speichermangelMeldung(gelesen, catalogdatei)};
    }
}

void Bindentfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                   std::string_view taste, Nebenlauf& lauf, std::function<void(bool geschrieben)> fertig) {
    auto entfernung = std::make_shared<Entfernung>();
    // The Entfernung is shared by both steps. The state and key are copied because the caller's
    // may be gone when the task runs.
    lauf.starte([entfernung, zustand, taste = std::string(taste)] { *entfernung = Entfernungvorbereiten(zustand, taste); },
                [&melder, &programme, &lauf, catalogdatei = zustand.Catalogdatei, entfernung, fertig] {
                    // Any box from reading is shown first. Without a question, a No, or a refusal
                    // to write while the game runs, the removal ends unwritten.
                    if (entfernung->meldung) melder.melde(*entfernung->meldung);
                    if (!entfernung->frage || melder.melde(*entfernung->frage) != IDYES ||
                        !trotzSpielSchreiben(melder, programme, catalogdatei))
                        return fertig(false);
                    auto ergebnis = std::make_shared<Entfernungsergebnis>();
                    // The second task is started from the first's completion, so the question is
                    // answered before any lock is taken.
                    lauf.starte([entfernung, catalogdatei, ergebnis] {
                                    *ergebnis = Entfernungschreiben(*entfernung, catalogdatei);
                                },
                                [&melder, ergebnis, fertig] {
                                    if (ergebnis->meldung) melder.melde(*ergebnis->meldung);
                                    fertig(ergebnis->geschrieben);
                                });
                });
}
