/*
 * Runs the name-change generation as a chain of checks, any of which stops it with nothing
 * written. The order is: confirmation, each name's writability, the two keys' writability and
 * conflicts, whether every line is read whole, and whether to write while the game runs. Only then
 * are the name files and bindnam.cfg written as one Ersetzungssatz, after which the two bind lines
 * are appended. namen is taken by non-const reference because a check may replace a name with the
 * spelling the game carries.
 */
#include "scripts/namensscriptschreiben.h"

#include "grund/ersetzung.h"
#include "grund/zeilen.h"
#include "spiel/spiellaeuft.h"
#include "programm/zusatztexte.h"
#include "scripts/anhangschreiben.h"
#include "scripts/namensdateien.h"
#include "spiel/spieldateien.h"
#include "scripts/scriptbefehle.h"
#include "scripts/scriptmeldungen.h"
#include "scripts/tastenkonflikte.h"

namespace {

// The lines, each ended by CR LF.
std::string zeilenbytes(const std::vector<std::string>& zeilen) {
    std::string bytes;
    for (const std::string& zeile : zeilen) zeileAnhaengen(bytes, zeile);
    return bytes;
}

// Every line of the set and of the bind lines, each named by its file, is read
// whole by the game; else the box names the file and nothing is written.
bool ganzLesbar(Meldungsgeber& melder, const Programmzustand& zustand, const Namensskript& skript,
                const std::vector<Bindpaar>& paare) {
    // Name files are checked first, then bindnam.cfg, then the bind lines; the first failure stops
    // the check, and && short-circuits the rest.
    for (const Namensdatei& datei : skript.namensdateien)
        if (!ganzLesbar(melder, zustand.Catalogdatei, datei.name, {datei.zeile})) return false;
    return ganzLesbar(melder, zustand.Catalogdatei, kBindnam, skript.bindnam) &&
           ganzLesbar(melder, zustand.Catalogdatei, kWolfconfig, Bindzeilen(paare));
}

std::optional<Dateifehler> schreibeSatz(const Programmzustand& zustand, const Namensskript& skript) {
    // Every file is prepared before any is put in place; the first failing vorbereiten returns its
    // error, so einsetzen is never reached.
    Ersetzungssatz satz;
    for (const Namensdatei& datei : skript.namensdateien)
        if (auto fehler = satz.vorbereiten(zustand.Spielpfad + datei.name, zeilenbytes({datei.zeile}))) return fehler;
    if (auto fehler = satz.vorbereiten(zustand.Spielpfad + std::string(kBindnam), zeilenbytes(skript.bindnam)))
        return fehler;
    return satz.einsetzen();
}

}  // namespace

// The catalog's name-box text with the number put in, e.g. "3" for the third box.
std::string Namensfeldname(int nummer, std::string_view catalogdatei) {
    return einsetzen(zusatztext(Zusatztext::Namensfeld, catalogdatei), {std::to_string(nummer)});
}

Geschrieben Namensscriptschreiben(Meldungsgeber& melder, const Programmliste& programme,
                                  const Programmzustand& zustand, int anzahl, std::array<Eingabe, 5>& namen,
                                  const Tasteneingabe& wechsel, const Tasteneingabe& ausfuehren) {
    // Asks with the fixed texts rather than catalog lines.
    if (!bestaetigt(melder, festeGenerierenFrage(), festerAbgebrochenHinweis())) return std::nullopt;

    std::vector<std::string> namensbytes;
    // Only the first anzahl boxes are checked and collected; the loop stops at the first name that
    // cannot be written.
    for (int i = 0; i < anzahl; ++i) {
        Eingabe& name = namen[static_cast<std::size_t>(i)];
        if (!textSchreibbar(melder, zustand.Catalogdatei, name, Feldart::Name, Namensfeldname(i + 1, zustand.Catalogdatei)))
            return std::nullopt;
        // Read after textSchreibbar, so a spelling it put in place is what goes into the files.
        namensbytes.push_back(name.bytes);
    }
    const std::vector<Feld> tastenfelder{
        {&wechsel.text, Feldart::Taste, zustand.Catalog[kWechselLabel], wechsel.behalten},
        {&ausfuehren.text, Feldart::Taste, zustand.Catalog[kAusfuehrenLabel], ausfuehren.behalten}};
    // Conflicts are looked at only once both keys are writable.
    if (!schreibbar(melder, zustand, tastenfelder) || !Tastenkonflikte(melder, zustand, tastenfelder))
        return std::nullopt;
    const Namensskript skript = Namensdateien(namensbytes);
    const std::vector<Bindpaar> paare = {{wechsel.text.bytes, kBefehlNamenswechsel},
                                        {ausfuehren.text.bytes, kBefehlNamenAusfuehren}};
    // The whole-line check comes before the game-running question.
    if (!ganzLesbar(melder, zustand, skript, paare)) return std::nullopt;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return std::nullopt;

    // The set is written before the binds; on a failure the message says the previous names stay
    // in force, and nothing is appended.
    if (auto fehler = schreibeSatz(zustand, skript)) {
        melder.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei, Zusatztext::NamensdateienAlt));
        return std::nullopt;
    }
    // true: the appended block starts with an empty line.
    return Anhangschreiben(melder, zustand, true, paare);
}
