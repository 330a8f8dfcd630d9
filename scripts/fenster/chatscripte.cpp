/*
 * Builds the chat window: text line, key box, an all-or-team choice and the OK and cancel buttons,
 * then runs Chatgenerator on OK. The chat text is copied out, may be changed by the generator, and
 * is written back whether or not lines were written.
 */
#include "scripts/fenster/chatscripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/chatgenerator.h"
#include "scripts/scriptmeldungen.h"

Chatscripte::Chatscripte(Umgebung& umgebung) : Eintastenfenster(umgebung, festesScriptfenster(2160, 330)) {
    setzeTitel("Chatscripte generieren");
    setzeClientgroesse(6825, 1860);

    Label1 = &beschriftung("Chatzeile", {210, 105, 2430, 225});
    text = &textfeld({105, 420, 6630, 330});
    text->setzeTipp("Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen.");
    text->setzeZeiger(Mauszeiger::Textcursor);
    // The box stops input at the Text length limit and names itself by the catalog's chat label,
    // read only when the limit is hit.
    begrenze(text, Feldart::Text, [this] { return umgebung_.zustand.Catalog[kChatzeileLabel]; });
    erzeugeTastenzeile({240, 855, 1215, 255}, {1560, 840, 1815, 285}, {3480, 855, 1455, 255});
    Frame1 = &rahmen("Nachricht geht an", {5040, 840, 1590, 930});
    Frame1->setzeTipp("Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?");
    alle = &optionsknopf("Alle", {360, 240, 855, 330}, Frame1);
    // All starts selected; alle->gewaehlt() false means team chat.
    alle->setzeGewaehlt(true);
    team = &optionsknopf("Team", {360, 480, 855, 330}, Frame1);
    erzeugeKnoepfe({240, 1320, 2115, 420}, "Script fertigstellen", {2640, 1320, 2115, 420}, "Abbruch", {});

    setzeZeiger(Mauszeiger::Kreuz, {tastenbelegung, alle, team, ok, abbruch});
    setzeTabfolge({text, tastenbelegung, alle, team, ok, abbruch, Text1});

    Sprache();
}

void Chatscripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Label1->setzeText(c[76]);
    Label5->setzeText(c[31]);
    tastenbelegung->setzeText(c[9]);
    tastenbelegung->setzeTipp(c[11]);
    setzeTitel(c[75]);
    beschrifteKnoepfe();
    Frame1->setzeText(c[77]);
    alle->setzeText(c[78]);
    team->setzeText(c[79]);
}

void Chatscripte::ok_Click() {
    Eingabe chatzeile = feldtext(text);
    const auto zeilen = Chatgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, chatzeile,
                                      alle->gewaehlt(), tasteneingabe(Text1));
    // Written back before the result check, so an accepted game spelling shows even when a later
    // step refused; setzeFeldtext leaves an unchanged text alone.
    setzeFeldtext(text, chatzeile);
    if (zeilen) {
        // The key box resets only after a successful write.
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
