/*
 * Builds the shared two-key window from a Zweitastenart: a frame holding two rows of label, key
 * box and key button, with OK and cancel to its right. Column positions and widths come from art,
 * while the rows sit at fixed heights 360 and 840. Sprache swaps the design-time texts for the
 * catalog lines that art names. ok_Click binds text1's key to befehl1 and text2's to befehl2 in
 * one appended block.
 */
#include "scripts/fenster/zweitastenfenster.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/scriptgenerator.h"

Zweitastenfenster::Zweitastenfenster(Umgebung& umgebung, const Zweitastenart& art)
    : Scriptfenster(umgebung, kVeraenderbaresScriptfenster), art_(art) {
    setzeTitel(art.titel);
    setzeClientgroesse(art.breite, art.hoehe);

    Frame1 = &rahmen(art.rahmen, {120, 120, 4695, 1335});
    text2 = erzeugeTastenfeld({art.feld.links, 840, art.feld.breite, 285}, Frame1);
    text1 = erzeugeTastenfeld({art.feld.links, 360, art.feld.breite, 285}, Frame1);
    constexpr const char* tasteWaehlen = "Taste w\xE4hlen";
    // Each key button fills the box it is given: taste2 writes into text2, taste1 into text1.
    taste2 = erzeugeTastenknopf(tasteWaehlen, {art.knopf.links, 840, art.knopf.breite, 255}, text2, Frame1);
    taste1 = erzeugeTastenknopf(tasteWaehlen, {art.knopf.links, 360, art.knopf.breite, 255}, text1, Frame1);
    for (Knopf* knopf : {taste1, taste2}) knopf->setzeTipp("Dr\xFC" "cken, um Tastenauswahlfenster zu \xF6" "ffnen");
    for (Textfeld* feld : {text1, text2}) feld->setzeTipp("aktuell gew\xE4hlte Taste");
    Label2 = &beschriftung(art.label2, {art.label.links, 840, art.label.breite, 255}, Frame1);
    Label1 = &beschriftung(art.label1, {art.label.links, 360, art.label.breite, 255}, Frame1);
    erzeugeKnoepfe({5040, 240, 1170, 435}, "Script fertigstellen", {5040, 960, 1170, 435}, "Abbruch",
                   "Vorgang abbrechen");

    setzeZeiger(Mauszeiger::Kreuz, {taste1, taste2, ok, abbruch});
    setzeZeiger(art.feldzeiger, {text1, text2});
    // After a key button captures a key, focus moves on in this list: from taste1 to taste2, then
    // from taste2 to OK.
    setzeTabfolge({taste1, taste2, ok, abbruch, text1, text2});

    Sprache();
}

void Zweitastenfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Frame1->setzeText(c[art_.zeileRahmen]);
    Label1->setzeText(c[art_.zeileLabel1]);
    Label2->setzeText(c[art_.zeileLabel2]);
    taste1->setzeText(c[9]);
    taste2->setzeText(c[9]);
    taste1->setzeTipp(c[11]);
    taste2->setzeTipp(c[11]);
    text1->setzeTipp(c[12]);
    text2->setzeTipp(c[12]);
    beschrifteKnoepfe();
    // The caption is set last, from the catalog line art names for it.
    setzeTitel(c[art_.zeileTitel]);
}

void Zweitastenfenster::ok_Click() {
    // The missing-key warning carries no title here; each label line matches the key box at the
    // same index, so a message names the right row.
    const Scriptart scriptart{
        .leerzeile = true, .titelWennTasteFehlt = false, .tastenlabel = {art_.zeileLabel1, art_.zeileLabel2}};
    if (const auto zeilen = Scriptgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, scriptart,
                                            {tasteneingabe(text1), tasteneingabe(text2)}, {art_.befehl1, art_.befehl2})) {
        // Both boxes are cleared only after the block was written.
        leereTastenfeld(text1);
        leereTastenfeld(text2);
        zeigeGeschrieben(*zeilen);
    }
}
