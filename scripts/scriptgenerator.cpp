/*
 * Shared generation for the script windows, in a fixed order: confirmation, missing keys,
 * writability and conflicts, the running game, then the append through Anhangschreiben.
 */
#include "scripts/scriptgenerator.h"

#include <algorithm>

#include "spiel/spiellaeuft.h"
#include "scripts/anhangschreiben.h"
#include "scripts/scriptmeldungen.h"
#include "scripts/tastenkonflikte.h"

Geschrieben Scriptgenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand, const Scriptart& art,
                     const std::vector<Tasteneingabe>& tasten, const std::vector<std::string>& befehle) {
    if (!bestaetigt(melder, generierenFrage(zustand), abgebrochenHinweis(zustand))) return std::nullopt;
    // A single box showing nothing stops it after the question, and the warning carries a title
    // when the art asks for one.
    if (std::any_of(tasten.begin(), tasten.end(), [](const Tasteneingabe& taste) { return istNichts(taste.text); })) {
        melder.melde(tasteFehltWarnung(zustand, art.titelWennTasteFehlt));
        return std::nullopt;
    }
    std::vector<Feld> felder;
    std::vector<Bindpaar> paare;
    // tasten and befehle are paired by index; tastenlabel is read with at(), which throws
    // std::out_of_range when it has fewer entries than tasten.
    for (std::size_t i = 0; i < tasten.size(); ++i) {
        felder.push_back({&tasten[i].text, Feldart::Taste, zustand.Catalog[art.tastenlabel.at(i)], tasten[i].behalten});
        paare.push_back({tasten[i].text.bytes, befehle[i]});
    }
    // Conflicts are looked at only once every key is writable.
    if (!schreibbar(melder, zustand, felder) || !Tastenkonflikte(melder, zustand, felder)) return std::nullopt;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return std::nullopt;
    return Anhangschreiben(melder, zustand, art.leerzeile, paare);
}
