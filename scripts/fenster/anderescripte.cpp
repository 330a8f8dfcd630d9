/*
 * Builds the window for the two other scripts, an option pair and one key box, and hands the
 * chosen command to Scriptgenerator on OK. The constructor's texts are placeholders that Sprache
 * then replaces from the catalog.
 */
#include "scripts/fenster/anderescripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/anderebefehl.h"
#include "scripts/scriptgenerator.h"
#include "scripts/scriptmeldungen.h"

Anderescripte::Anderescripte(Umgebung& umgebung) : Eintastenfenster(umgebung, veraenderbaresScriptfenster(3615, 5505)) {
    setzeTitel("Diverse Scripte");
    setzeClientgroesse(2955, 2055);

    opt_spawn = &optionsknopf("Restartpunktwahl", {120, 120, 2655, 375});
    opt_spawn->setzeTipp("w\xE4hlt den Punkt an dem man wieder nach dem Tod in der Map startet");
    // Respawn starts selected; ok_Click treats any state other than opt_spawn selected as Ducken.
    opt_spawn->setzeGewaehlt(true);
    opt_ducken = &optionsknopf("Wechsel zw. kriechen und gehen", {120, 480, 2775, 255});
    erzeugeTastenzeile({120, 960, 1215, 255}, {120, 1200, 1455, 285}, {1680, 1200, 1215, 255});
    erzeugeKnoepfe({105, 1560, 1170, 435}, "Script fertigstellen", {1680, 1560, 1170, 435}, "Abbruch", {});

    setzeZeiger(Mauszeiger::Kreuz, {opt_spawn, opt_ducken, tastenbelegung, ok, abbruch});
    setzeTabfolge({opt_spawn, opt_ducken, tastenbelegung, ok, abbruch, Text1});

    // Runs last so that the catalog texts overwrite the defaults given above.
    Sprache();
}

void Anderescripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    setzeTitel(c[83]);
    opt_spawn->setzeText(c[82]);
    opt_spawn->setzeTipp(c[84]);
    opt_ducken->setzeTipp(c[86]);
    opt_ducken->setzeText(c[87]);
    Label5->setzeText(c[31]);
    tastenbelegung->setzeText(c[9]);
    tastenbelegung->setzeTipp(c[11]);
    beschrifteKnoepfe();
}

void Anderescripte::ok_Click() {
    // Only two choices exist, so the respawn option decides alone.
    const Andereart art = opt_spawn->gewaehlt() ? Andereart::Restartpunkt : Andereart::Ducken;
    const Scriptart scriptart{.leerzeile = false, .titelWennTasteFehlt = false, .tastenlabel = {kTastenbelegungLabel}};
    // Only when lines were written is the key box reset to nichts and the label filled; on refusal
    // the key stays for another try.
    if (const auto zeilen = Scriptgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, scriptart,
                                            {tasteneingabe(Text1)}, {Anderebefehl(art)})) {
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
