#include "scripts/eingabe.h"

#include "app/programmzustand.h"
#include "app/zusatztexte.h"

Eingabe eingabe(std::string_view bytes) { return {std::string(bytes), std::nullopt}; }

bool istNichts(const Eingabe& text) { return !text.ungueltig && text.bytes == kNichts; }

bool istLeer(const Eingabe& text) { return !text.ungueltig && text.bytes.empty(); }

bool schreibbar(Meldungsgeber& melder, std::string_view catalogdatei, const std::vector<const Eingabe*>& texte) {
    for (const Eingabe* text : texte) {
        if (text->ungueltig) {
            melder.melde(zeichenMeldung(*text->ungueltig, catalogdatei));
            return false;
        }
    }
    return true;
}
