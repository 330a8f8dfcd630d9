#include "scripts/eingabe.h"

#include "app/programmzustand.h"

Eingabe eingabe(std::string_view bytes) { return {std::string(bytes), std::nullopt}; }

bool istNichts(const Eingabe& text) { return !text.ungueltig && text.bytes == kNichts; }

bool istLeer(const Eingabe& text) { return !text.ungueltig && text.bytes.empty(); }

bool schreibbar(Meldungsgeber& melder, std::string_view catalogdatei, const std::vector<Feld>& felder) {
    for (const Feld& feld : felder) {
        if (const auto fehler = Zeichenpruefung(*feld.text, feld.art)) {
            melder.melde(feldzeichenMeldung(feld.name, *fehler, catalogdatei));
            return false;
        }
    }
    return true;
}
