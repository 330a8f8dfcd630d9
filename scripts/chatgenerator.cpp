/*
 * Checks the chat window's input in a fixed order and appends one bind line only when every step
 * passes. Empty text or the key nichts warn at once, before the player is asked to confirm; then
 * come the text's spelling, the key's validity, key conflicts and the running-game check. Each
 * refusal returns nullopt before anything is written.
 */
#include "scripts/chatgenerator.h"

#include "spiel/spiellaeuft.h"
#include "scripts/anhangschreiben.h"
#include "scripts/chatbefehl.h"
#include "scripts/scriptmeldungen.h"
#include "scripts/tastenkonflikte.h"

Geschrieben Chatgenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                          Eingabe& text, bool alle, const Tasteneingabe& taste) {
    if (istLeer(text)) {
        melder.melde(chattextFehltWarnung());
        return std::nullopt;
    }
    if (istNichts(taste.text)) {
        melder.melde(chattasteFehltWarnung());
        return std::nullopt;
    }
    if (!bestaetigt(melder, festeGenerierenFrage(), festerAbgebrochenHinweis())) return std::nullopt;
    const std::vector<Feld> tastenfeld{{&taste.text, Feldart::Taste, zustand.Catalog[kTastenbelegungLabel], taste.behalten}};
    if (!textSchreibbar(melder, zustand.Catalogdatei, text, Feldart::Text, zustand.Catalog[kChatzeileLabel]) ||
        !schreibbar(melder, zustand, tastenfeld) || !Tastenkonflikte(melder, zustand, tastenfeld))
        return std::nullopt;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return std::nullopt;
    // The text used here is the one textSchreibbar may have replaced with the game's spelling.
    return Anhangschreiben(melder, zustand, false, {{taste.text.bytes, Chatbefehl(text.bytes, alle)}});
}
