/*
 * Checks the key and the list position, asks for confirmation, checks the key's writability and
 * conflicts and then the running game, and finally appends a single bind line.
 */
#include "scripts/radiogenerator.h"

#include "spiel/spiellaeuft.h"
#include "scripts/anhangschreiben.h"
#include "scripts/radiobefehl.h"
#include "scripts/scriptmeldungen.h"
#include "scripts/tastenkonflikte.h"

Geschrieben Radiogenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                    const Tasteneingabe& taste, int position) {
    // The key is checked before the question, whereas Scriptgenerator asks first.
    if (istNichts(taste.text)) {
        melder.melde(tasteFehltWarnung(zustand, false));
        return std::nullopt;
    }
    // Catches -1, meaning nothing is selected, and any position past the last of the 35 entries.
    if (position < 0 || position >= static_cast<int>(kRadioeintraege.size())) {
        melder.melde(radioeintragFehltFehler(zustand));
        return std::nullopt;
    }
    if (!bestaetigt(melder, generierenFrage(zustand), abgebrochenHinweis(zustand))) return std::nullopt;
    const std::vector<Feld> tastenfeld{{&taste.text, Feldart::Taste, zustand.Catalog[kTastenbelegungLabel], taste.behalten}};
    // The conflict check runs only when the key is writable.
    if (!schreibbar(melder, zustand, tastenfeld) || !Tastenkonflikte(melder, zustand, tastenfeld)) return std::nullopt;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return std::nullopt;
    const auto eintrag = kRadioeintraege[static_cast<std::size_t>(position)];
    // false: no empty line before the single bind line.
    return Anhangschreiben(melder, zustand, false, {{taste.text.bytes, Radiobefehl(position, eintrag)}});
}
