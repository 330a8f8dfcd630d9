/*
 * Builds a fixed-border window with three options, a short-version tick and one key box. On OK,
 * the chosen option and the tick become a Waffenbefehl that Scriptgenerator binds to the captured
 * key. The constructor first sets design-time texts and layout. Sprache then overwrites them with
 * catalog lines, so it can only run once every control exists. After a successful generation the
 * key box is emptied and the appended lines are shown under the buttons.
 */
#include "scripts/fenster/waffenscripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/scriptgenerator.h"
#include "scripts/scriptmeldungen.h"
#include "scripts/waffenbefehl.h"

Waffenscripte::Waffenscripte(Umgebung& umgebung) : Eintastenfenster(umgebung, festesScriptfenster(3600, 5490)) {
    setzeTitel("Waffen-Scripte");
    setzeClientgroesse(2970, 3105);

    opt_primaer = &optionsknopf("Primaerwaffen durchschalten", {105, 210, 2745, 330});
    opt_primaer->setzeTipp("Schaltet Primaerwaffen durch (Gewehr, Pistole und Messer)");
    // Primary weapons start selected, so one option is chosen from the start and the short-version
    // box begins enabled.
    opt_primaer->setzeGewaehlt(true);
    chk_kurz = &kontrollkaestchen("kurze Version", {480, 480, 2055, 375});
    chk_kurz->setzeGewaehlt(true);
    opt_equip = &optionsknopf("Equipment durchschalten", {105, 960, 2745, 330});
    opt_equip->setzeTipp("Schaltet durch das jeweilige Equipment des Soldaten (Medicpack etc.)");
    opt_granate = &optionsknopf("Granate ziehen/werfen", {120, 1320, 2745, 330});
    opt_granate->setzeTipp("Einrichten einer Taste um eine Granate zu ziehen und durch erneutes dr\xFC" "cken zu werfen");
    erzeugeTastenzeile({120, 1800, 1215, 255}, {120, 2040, 1455, 285}, {1680, 2040, 1215, 255});
    tastenbelegung->setzeTipp("Klicken, um zu belegenden Taste zu w\xE4hlen.");
    erzeugeKnoepfe({120, 2520, 1170, 435}, "Script fertigstellen", {1680, 2520, 1170, 435}, "Abbruch",
                   "Scripterstellung abbrechen und Fenster schlie\xDF" "en");

    setzeZeiger(Mauszeiger::Kreuz, {opt_primaer, chk_kurz, opt_equip, opt_granate, tastenbelegung, ok, abbruch});
    // Text1 comes last in the tab order, after OK and cancel.
    setzeTabfolge({opt_primaer, chk_kurz, opt_equip, opt_granate, tastenbelegung, ok, abbruch, Text1});

    // The short version belongs to the primary weapons; its tick stays as it is.
    for (Optionsknopf* option : {opt_primaer, opt_equip, opt_granate})
        option->beiKlick([this] { chk_kurz->setzeAktiv(opt_primaer->gewaehlt()); });

    // Last, so the catalog texts replace the captions and tooltips given above.
    Sprache();
}

void Waffenscripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    setzeTitel(c[18]);
    opt_primaer->setzeText(c[25]);
    opt_primaer->setzeTipp(c[26]);
    opt_equip->setzeText(c[27]);
    opt_equip->setzeTipp(c[28]);
    opt_granate->setzeText(c[29]);
    opt_granate->setzeTipp(c[30]);
    Label5->setzeText(c[31]);
    tastenbelegung->setzeText(c[9]);
    ok->setzeText(c[3]);
    beschrifteKnoepfe();
    chk_kurz->setzeText(c[80]);
}

void Waffenscripte::ok_Click() {
    // Primary is tested first, then equipment, and the grenade is taken when neither is selected;
    // e.g. with opt_equip selected, art is Equipment and the tick's state is passed along as well.
    const Waffenart art = opt_primaer->gewaehlt() ? Waffenart::Primaer
                          : opt_equip->gewaehlt() ? Waffenart::Equipment
                                                  : Waffenart::Granate;
    // One key box labelled by kTastenbelegungLabel; a missing key gets a titled warning, and the
    // block starts with an empty line.
    const Scriptart scriptart{.leerzeile = true, .titelWennTasteFehlt = true, .tastenlabel = {kTastenbelegungLabel}};
    // Lines come back only when the block was written; on a refusal or a cancel nothing comes
    // back, and the key box keeps its key for another try.
    if (const auto zeilen = Scriptgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, scriptart,
                                            {tasteneingabe(Text1)}, {Waffenbefehl(art, chk_kurz->gewaehlt())})) {
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
