/*
 * Builds the name-change window: five name boxes, four options for how many names count, and two
 * key boxes in a frame. On OK it reads every box, lets Namenspruefung refuse with a warning, then
 * has Namensscriptschreiben write. Names are written back so that a chosen game spelling shows,
 * and the key boxes reset only after success.
 */
#include "scripts/fenster/namensscript.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/namenspruefung.h"
#include "scripts/namensscriptschreiben.h"

Namensscript::Namensscript(Umgebung& umgebung) : Scriptfenster(umgebung, kVeraenderbaresScriptfenster) {
    setzeTitel("Namenswechselscript");
    setzeClientgroesse(4950, 4455);

    for (std::size_t i = 0; i < namen_.size(); ++i) {
        // Rows are 480 apart, box i at 120 + 480*i, so the fifth box sits at 2040, above the frame
        // at 2520.
        namen_[i] = &textfeld({120, 120 + 480 * static_cast<int>(i), 3375, 285});
        namen_[i]->setzeText(kNamenVorgabe[i]);
        namen_[i]->setzeZeiger(Mauszeiger::Textcursor);
        // The number passed is one-based, so box index i is named as box i+1.
        begrenze(namen_[i], Feldart::Name, [this, i] { return Namensfeldname(static_cast<int>(i) + 1, umgebung_.zustand.Catalogdatei); });
    }
    name1 = namen_[0];
    name2 = namen_[1];
    name3 = namen_[2];
    name4 = namen_[3];
    name5 = namen_[4];
    for (std::size_t i = 0; i < optionen_.size(); ++i) {
        // Option i stands for i+2 names and sits level with name box i+1, for example "2. Name" at
        // 600 beside the second box.
        optionen_[i] = &optionsknopf(std::to_string(i + 2) + ". Name", {3720, 600 + 480 * static_cast<int>(i), 1095, 255});
        optionen_[i]->setzeZeiger(Mauszeiger::Kreuz);
        // Each click re-enables the name boxes to match the new count.
        optionen_[i]->beiKlick([this] { namenfelderSchalten(); });
    }
    Option2 = optionen_[0];
    Option3 = optionen_[1];
    Option4 = optionen_[2];
    Option5 = optionen_[3];

    Frame1 = &rahmen("Taste f\xFCr ...", {120, 2520, 4695, 1335});
    Label1 = &beschriftung("Wechsel", {240, 360, 735, 255}, Frame1);
    wechsel = erzeugeTastenfeld({1080, 360, 1815, 285}, Frame1);
    taste1 = erzeugeTastenknopf("Taste w\xE4hlen", {3000, 360, 1455, 255}, wechsel, Frame1);
    Label2 = &beschriftung("ausf\xFChren", {240, 840, 735, 255}, Frame1);
    ausfuehren = erzeugeTastenfeld({1080, 840, 1815, 285}, Frame1);
    taste2 = erzeugeTastenknopf("Taste w\xE4hlen", {3000, 840, 1455, 255}, ausfuehren, Frame1);
    for (Textfeld* feld : {wechsel, ausfuehren}) feld->setzeTipp("aktuell gew\xE4hlte Taste");
    for (Knopf* knopf : {taste1, taste2}) knopf->setzeTipp("Dr\xFC" "cken, um Tastenauswahlfenster zu \xF6" "ffnen");
    // Neither button is pressed by Enter or Esc here.
    erzeugeKnoepfe({240, 3960, 2055, 375}, {}, {2640, 3960, 2055, 375}, "Abbrechen", {}, false);

    setzeZeiger(Mauszeiger::Textcursor, {wechsel, ausfuehren});
    setzeZeiger(Mauszeiger::Kreuz, {taste1, taste2, ok, abbruch});
    setzeTabfolge({Option2, Option3, Option4, Option5, name1, name2, name3, name4, name5, taste1, taste2, ok, abbruch,
                   wechsel, ausfuehren});

    // Two names are the default; the boxes are then switched for that count, leaving boxes 3 to 5
    // inactive.
    Option2->setzeGewaehlt(true);
    namenfelderSchalten();

    Sprache();
}

void Namensscript::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    taste1->setzeText(c[9]);
    taste2->setzeText(c[9]);
    Frame1->setzeText(c[61]);
    Label1->setzeText(c[68]);
    Label2->setzeText(c[69]);
    beschrifteKnoepfe();
    setzeTitel(c[70]);
}

int Namensscript::anzahl() const {
    for (std::size_t i = 0; i < optionen_.size(); ++i)
        if (optionen_[i]->gewaehlt()) return static_cast<int>(i) + 2;
    return 2;
}

// Only the boxes up to the chosen number take names; their texts stay.
void Namensscript::namenfelderSchalten() {
    // Boxes 1 and 2 are never switched; index i is active when i < count, so a count of 4 enables
    // indices 2 and 3 but not 4.
    for (std::size_t i = 2; i < namen_.size(); ++i) namen_[i]->setzeAktiv(static_cast<int>(i) < anzahl());
}

void Namensscript::ok_Click() {
    const int n = anzahl();
    std::array<Eingabe, 5> namen;
    // All five boxes are read, the inactive ones too, and passed along with n.
    for (std::size_t i = 0; i < namen.size(); ++i) namen[i] = feldtext(namen_[i]);
    const Tasteneingabe wechselTaste = tasteneingabe(wechsel);
    const Tasteneingabe ausfuehrenTaste = tasteneingabe(ausfuehren);
    if (const auto warnung = Namenspruefung(n, namen, wechselTaste.text, ausfuehrenTaste.text)) {
        umgebung_.plattform.melde(Namenswarnungsmeldung(*warnung, umgebung_.zustand));
        // A warning ends OK before anything is written and leaves every box untouched.
        return;
    }
    const auto zeilen = Namensscriptschreiben(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, n,
                                              namen, wechselTaste, ausfuehrenTaste);
    // Written back before the result check, so a spelling accepted during writing stays visible
    // even when the write is refused later.
    for (std::size_t i = 0; i < namen.size(); ++i) setzeFeldtext(namen_[i], namen[i]);
    if (zeilen) {
        leereTastenfeld(wechsel);
        leereTastenfeld(ausfuehren);
        zeigeGeschrieben(*zeilen);
    }
}
