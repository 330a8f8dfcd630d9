#include "scripts/chatgenerator.h"

#include "spiel/spiellaeuft.h"
#include "scripts/anhangschreiben.h"
#include "scripts/chatbefehl.h"
#include "scripts/scriptmeldungen.h"

Geschrieben Chatgenerator(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                          Eingabe& text, bool alle, const Eingabe& taste) {
    if (istLeer(text)) {
        melder.melde(chattextFehltWarnung());
        return std::nullopt;
    }
    if (istNichts(taste)) {
        melder.melde(chattasteFehltWarnung());
        return std::nullopt;
    }
    if (!bestaetigt(melder, festeGenerierenFrage(), festerAbgebrochenHinweis())) return std::nullopt;
    if (!textSchreibbar(melder, zustand.Catalogdatei, text, Feldart::Text, zustand.Catalog[kChatzeileLabel]) ||
        !schreibbar(melder, zustand, {{&taste, Feldart::Taste, zustand.Catalog[kTastenbelegungLabel]}}))
        return std::nullopt;
    if (!trotzSpielSchreiben(melder, programme, zustand.Catalogdatei)) return std::nullopt;
    return Anhangschreiben(melder, zustand, false, {{taste.bytes, Chatbefehl(text.bytes, alle)}});
}
