/*
 * Builds the radio window: a list of radio entries, a key box and the OK and cancel buttons. OK
 * passes the key and the list's selection to Radiogenerator and resets the key box only when lines
 * were written.
 */
#include "scripts/fenster/radioscripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/radiobefehl.h"
#include "scripts/radiogenerator.h"

Radioscripte::Radioscripte(Umgebung& umgebung) : Eintastenfenster(umgebung, veraenderbaresScriptfenster(2175, 2835)) {
    setzeTitel("Radioscripte generieren");
    setzeClientgroesse(4410, 2265);

    Label1 = &beschriftung("Radiocommandos", {315, 105, 2535, 225});
    // No entry is selected at first.
    Auswahl = &auswahlliste({360, 420, 3885, 315});
    // Entries are added in kRadioeintraege order, so the list positions follow that array.
    for (std::string_view eintrag : kRadioeintraege) Auswahl->fuegeHinzu(eintrag);
    erzeugeTastenzeile({240, 840, 1215, 255}, {360, 1200, 2055, 285}, {2520, 1200, 1455, 255});
    erzeugeKnoepfe({240, 1680, 1800, 435}, "Script fertigstellen", {2400, 1680, 1800, 435}, "Abbruch", {});

    setzeZeiger(Mauszeiger::Kreuz, {Auswahl, tastenbelegung, ok, abbruch});
    setzeTabfolge({Auswahl, tastenbelegung, ok, abbruch, Text1});

    Sprache();
}

void Radioscripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Label1->setzeText(c[56]);
    Label5->setzeText(c[31]);
    tastenbelegung->setzeText(c[9]);
    tastenbelegung->setzeTipp(c[11]);
    beschrifteKnoepfe();
    setzeTitel(c[57]);
}

void Radioscripte::ok_Click() {
    if (const auto zeilen = Radiogenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand,
                                           tasteneingabe(Text1), Auswahl->auswahl())) {
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
