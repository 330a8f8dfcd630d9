/*
 * Checks the name-change input in order and reports only the first problem: names first, then the
 * two keys. Namenswarnungsmeldung turns that problem into its catalog warning.
 */
#include "scripts/namenspruefung.h"

#include "scripts/scriptmeldungen.h"

std::optional<Namenswarnung> Namenspruefung(int anzahl, const std::array<Eingabe, 5>& namen, const Eingabe& wechsel,
                                            const Eingabe& ausfuehren) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(anzahl); ++i) {
        const Eingabe& name = namen[i];
        // A box still holding its default counts as unfilled only when the input is not flagged
        // ungueltig; e.g. box 2 holding "Name 2".
        if (istLeer(name) || (!name.ungueltig && name.bytes == kNamenVorgabe[i])) return Namenswarnung::Namen;
    }
    if (istNichts(wechsel) || istNichts(ausfuehren)) return Namenswarnung::Taste;
    return std::nullopt;
}

Meldung Namenswarnungsmeldung(Namenswarnung warnung, const Programmzustand& zustand) {
    return warnung == Namenswarnung::Namen ? namenFehlenWarnung(zustand) : tasteFehltWarnung(zustand, false);
}
