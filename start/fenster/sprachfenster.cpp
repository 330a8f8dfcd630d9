/*
 * Shows the fixed two-language choice. OK merely unloads the window, and the unload step writes
 * the selected catalog name into the state.
 */
#include "start/fenster/sprachfenster.h"

#include "fensterumgebung/umgebung.h"
#include "platform/plattform.h"
#include "programm/catalog.h"

Sprachfenster::Sprachfenster(Umgebung& umgebung) : Fenster(umgebung.plattform, {}), umgebung_(umgebung) {
    setzeTitel("Please...");
    setzeClientgroesse(2340, 1770);

    Frame1 = &rahmen("Choose your Language", {120, 120, 2055, 1095});
    opt_deutsch = &optionsknopf("Deutsch", {240, 360, 1455, 255}, Frame1);
    opt_englisch = &optionsknopf("English", {240, 600, 1215, 375}, Frame1);
    // English starts selected, so closing without a choice still yields the English catalog.
    opt_englisch->setzeGewaehlt(true);
    cmd_ok = &knopf("OK", {120, 1320, 2055, 375});
    setzeStandardknopf(*cmd_ok);

    setzeZeiger(Mauszeiger::Kreuz, {opt_deutsch, opt_englisch, cmd_ok});
    setzeTabfolge({opt_deutsch, opt_englisch, cmd_ok});

    cmd_ok->beiKlick([this] { plattform().entlade(*this); });
}

void Sprachfenster::entladeschritt() {
    // If neither option were selected, Catalogdatei would keep its earlier value.
    if (opt_deutsch->gewaehlt()) umgebung_.zustand.Catalogdatei = std::string(kCatalogDeutsch);
    if (opt_englisch->gewaehlt()) umgebung_.zustand.Catalogdatei = std::string(kCatalogEnglisch);
}
