/*
 * Builds the hub from the window list: one button for each entry that has one, script rows above
 * tool rows, then Beenden, with the window height grown to fit. Menu items named in the list open
 * their windows too. The constructor ends by running Programmstart, which calls Sprache to put the
 * catalog texts on the controls. knoepfe_ links each button to its entry for Sprache and the knopf
 * lookup. Beenden asks first, then unloads the other windows before ending.
 */
#include "start/fenster/startfenster.h"

#include "fensterumgebung/fenstereintrag.h"
#include "fensterumgebung/menuetasten.h"
#include "fensterumgebung/umgebung.h"
#include "programm/zusatztexte.h"

Startfenster::Startfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::Fest, .minimierfeld = false, .maximierfeld = false}),
      umgebung_(umgebung) {
    setzeTitel("QuorvelRTCW");

    mnu_Datei = &menue("Datei");
    mnu_einstellungen = &menuepunkt("Einstellungen", mnu_Datei);
    mnu_belegung = &menuepunkt("Tastenbelegung", mnu_Datei);
    mnu_ueber = &menuepunkt("\xDC" "ber", mnu_Datei);

    // The window list's buttons, the script windows' above the tools', then Quit.
    std::vector<const Fenstereintrag*> mitKnopf;
    // Two passes over the list keep the list's order within each row.
    for (const Startknopf::Reihe reihe : {Startknopf::Reihe::Scripte, Startknopf::Reihe::Werkzeuge})
        for (const Fenstereintrag& eintrag : umgebung_.fensterliste)
            if (eintrag.knopf && eintrag.knopf->reihe == reihe) mitKnopf.push_back(&eintrag);
    constexpr int kKnopfabstand = 480;
    const int knopfzahl = static_cast<int>(mitKnopf.size()) + 1;
    // One slot more for Beenden: three list buttons give 150 + 4 × 480 = 2070, with the last
    // button spanning 1560 to 1935.
    setzeClientgroesse(2055, 150 + knopfzahl * kKnopfabstand);

    int oben = 120;
    const auto neuerKnopf = [&](const char* text, const char* tooltip) {
        // Qualified because the knopf lookups declared in this class hide the base's knopf that
        // creates a button.
        Knopf& knopf = this->Fenster::knopf(text, {120, oben, 1815, 375});
        knopf.setzeTipp(tooltip);
        knopf.setzeZeiger(Mauszeiger::Kreuz);
        oben += kKnopfabstand;
        return &knopf;
    };
    for (const Fenstereintrag* eintrag : mitKnopf) {
        Knopf* knopf = neuerKnopf(eintrag->knopf->text, eintrag->knopf->tooltip);
        knoepfe_.emplace_back(eintrag, knopf);
        knopf->beiKlick([this, typ = eintrag->typ] { umgebung_.fenster.zeigeNichtmodal(typ); });
    }
    cmd_beenden = neuerKnopf("Beenden", "");
    // The menu's windows that the list names (the key bindings, About).
    for (const Fenstereintrag& eintrag : umgebung_.fensterliste)
        if (eintrag.menueeintrag)
            (this->*eintrag.menueeintrag)->beiWahl([this, typ = eintrag.typ] { umgebung_.fenster.zeigeNichtmodal(typ); });
    cmd_beenden->beiKlick([this] { cmd_beenden_Click(); });
    mnu_einstellungen->beiWahl([this] { mnu_einstellungen_Click(); });

    // Placed last, since Programmstart calls Sprache, which needs every control made above.
    Programmstart();
}

void Startfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    mnu_Datei->setzeText(c[13]);
    mnu_einstellungen->setzeText(c[14]);
    mnu_ueber->setzeText(c[15]);
    mnu_belegung->setzeText(zusatztext(Zusatztext::BelegungTitel, umgebung_.zustand.Catalogdatei));
    for (const auto& [eintrag, knopf] : knoepfe_) {
        // A button without a catalog line keeps the text from the list; its tooltip is always
        // replaced.
        if (eintrag->knopf->textzeile) knopf->setzeText(c[*eintrag->knopf->textzeile]);
        knopf->setzeTipp(c[eintrag->knopf->tooltipzeile]);
    }
    cmd_beenden->setzeText(c[8]);
    setzeZugriffstasten(*this);
}

void Startfenster::cmd_beenden_Click() {
    // Anything but Yes leaves everything open.
    if (umgebung_.plattform.melde({umgebung_.zustand.Catalog[81], std::nullopt, Symbol::Warnung, Knoepfe::JaNein}) !=
        IDYES)
        return;
    // The other windows close first, so that the editor may ask about its unsaved text.
    if (schliesse([](const Fenstereintrag& eintrag) { return eintrag.typ != typeid(Startfenster); }))
        umgebung_.plattform.beenden();
}

Knopf* Startfenster::knopf(std::type_index typ) const {
    for (const auto& [eintrag, knopf] : knoepfe_)
        if (eintrag->typ == typ) return knopf;
    return nullptr;
}

bool Startfenster::schliesse(bool (*welche)(const Fenstereintrag&)) {
    for (const Fenstereintrag& eintrag : umgebung_.fensterliste) {
        if (!welche(eintrag)) continue;
        umgebung_.fenster.entlade(eintrag.typ);
        // A window the player kept stops the loop, so later windows stay loaded and the program
        // does not end.
        if (umgebung_.fenster.geladen(eintrag.typ)) return false;
    }
    return true;
}
