/*
 * Checks typed texts before they go into the game's files. The general schreibbar checks each Feld
 * in order, characters first and then length, and stops at the first fault with one box. The
 * Programmzustand overload adds key checks on top. textSchreibbar may first swap a text for the
 * game's spelling after the player's Yes, and then runs the general check.
 */
#include "scripts/eingabe.h"

#include <algorithm>
#include <optional>

#include "programm/programmzustand.h"
#include "programm/spielart.h"
#include "programm/zusatztexte.h"
#include "spiel/spielbelegung.h"
#include "spiel/spieltasten.h"

Eingabe eingabe(std::string_view bytes) { return {std::string(bytes), std::nullopt}; }

// The ungueltig check keeps a text holding an unconvertible character from counting as nichts.
bool istNichts(const Eingabe& text) { return !text.ungueltig && text.bytes == kNichts; }

bool istLeer(const Eingabe& text) { return !text.ungueltig && text.bytes.empty(); }

bool schreibbar(Meldungsgeber& melder, std::string_view catalogdatei, const std::vector<Feld>& felder) {
    for (const Feld& feld : felder) {
        // Characters are checked before length, so a text with both faults names only the
        // character.
        if (const auto fehler = Zeichenpruefung(*feld.text, feld.art)) {
            melder.melde(feldzeichenMeldung(feld.name, *fehler, catalogdatei));
            return false;
        }
        // A Feldart without a limit is not length-checked; the size counts Windows-1252 bytes.
        if (const auto grenze = laengengrenze(feld.art); grenze && feld.text->bytes.size() > *grenze) {
            melder.melde(laengenMeldung(feld.name, *grenze, catalogdatei));
            return false;
        }
    }
    return true;
}

bool textSchreibbar(Meldungsgeber& melder, std::string_view catalogdatei, Eingabe& text, Feldart art,
                    const std::string& name) {
    const auto fehler = Zeichenpruefung(text, art);
    // Other kinds of character fault fall through to the final schreibbar, which reports them.
    if (fehler && fehler->art == Zeichenart::Fremdzeichen) {
        // A character that Windows-1252 lacks further on has no spelling to offer.
        if (text.ungueltig) {
            melder.melde(feldzeichenMeldung(name, {Zeichenart::Zeichensatz, *text.ungueltig}, catalogdatei));
            return false;
        }
        Eingabe schreibweise = eingabe(spielschreibweise(text.bytes));
        // Any answer but Yes leaves text unchanged and refuses.
        if (melder.melde(schreibweisenFrage(name, *fehler, art, schreibweise.bytes, catalogdatei)) != IDYES)
            return false;
        // The box could not take a spelling longer than its limit.
        if (const auto grenze = laengengrenze(art); grenze && schreibweise.bytes.size() > *grenze) {
            melder.melde(laengenMeldung(name, *grenze, catalogdatei));
            return false;
        }
        // Text is replaced only now, so a refused spelling never reaches the caller's box.
        text = std::move(schreibweise);
    }
    // Runs the full check on the new spelling, or on the text whose fault was not a foreign
    // character.
    return schreibbar(melder, catalogdatei, {{&text, art, name}});
}

bool schreibbar(Meldungsgeber& melder, const Programmzustand& zustand, const std::vector<Feld>& felder) {
    if (!schreibbar(melder, zustand.Catalogdatei, felder)) return false;
    const Spielart art = spielartAus(zustand.Tastatur);
    // Read at most once per call, and only when the first key box of the port is reached.
    std::optional<std::vector<int>> konsolentasten;
    for (const Feld& feld : felder) {
        if (feld.art != Feldart::Taste) continue;
        // A byte above 127 names no key in either game (the port would bind an unrelated one).
        const std::string& name = feld.text->bytes;
        const bool fremd = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
        const auto taste = fremd ? std::nullopt : Spieltaste(art, name);
        if (!taste) {
            melder.melde({einsetzen(zusatztext(Zusatztext::TasteUnbekannt, zustand.Catalogdatei), {feld.name, name}),
                          zusatztext(Zusatztext::TasteUnbekanntTitel, zustand.Catalogdatei), Symbol::Warnung, Knoepfe::OK});
            return false;
        }
        // Keys the game keeps for itself, as the capture refuses them: Esc, and the console keys.
        if (art == Spielart::Port && !konsolentasten)
            konsolentasten = Konsolentasten(Spielbelegunglesen(zustand.Spielpfad, art, Leseweise{.verlauf = false}));
        // The port compares against the console keys read from its bindings; otherwise only the
        // backtick counts as a console key.
        const bool konsole = art == Spielart::Port
                                 ? std::find(konsolentasten->begin(), konsolentasten->end(), *taste) != konsolentasten->end()
                                 : *taste == '`';
        if (*taste == kSpieltasteEsc || konsole) {
            // Esc and console keys get different texts under the same title.
            melder.melde({zusatztext(*taste == kSpieltasteEsc ? Zusatztext::TasteEsc : Zusatztext::Konsolentaste,
                                     zustand.Catalogdatei),
                          zusatztext(Zusatztext::KonsolentasteTitel, zustand.Catalogdatei), Symbol::Information,
                          Knoepfe::OK});
            return false;
        }
    }
    return true;
}
