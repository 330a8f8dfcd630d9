/*
 * Holds what every script window shares: OK and cancel buttons, a status line showing what was
 * written, key boxes with capture buttons, and length-limited text boxes. Each capture also
 * records the answered key question per key box in behalten_, and tasteneingabe hands it to the
 * generators together with the box text.
 */
#include "scripts/fenster/scriptfenster.h"

#include "capture/fenster/tastenfang.h"
#include "fensterumgebung/umgebung.h"
#include "platform/plattform.h"
#include "programm/programmzustand.h"
#include "programm/zusatztexte.h"

Scriptfenster::Scriptfenster(Umgebung& umgebung, const Fensterart& art)
    : Fenster(umgebung.plattform, art), umgebung_(umgebung) {}

void Scriptfenster::erzeugeKnoepfe(const Rechteck& okPlatz, std::string_view okTipp, const Rechteck& abbruchPlatz,
                                   std::string_view abbruchText, std::string_view abbruchTipp, bool standardknoepfe) {
    ok = &knopf("OK", okPlatz);
    ok->setzeTipp(okTipp);
    abbruch = &knopf(abbruchText, abbruchPlatz);
    abbruch->setzeTipp(abbruchTipp);
    if (standardknoepfe) {
        setzeStandardknopf(*ok);
        setzeAbbruchknopf(*abbruch);
    }
    ok->beiKlick([this] { ok_Click(); });
    // The status line goes below everything placed so far, so erzeugeKnoepfe has to come after the
    // window's other controls and its client size.
    erzeugeGeschriebenzeile();
    // Cancel unloads the window through the platform.
    abbruch->beiKlick([this] { plattform().entlade(*this); });
}

void Scriptfenster::erzeugeGeschriebenzeile() {
    // The line starts at the old bottom edge and the window grows by its height plus 60: a
    // zeilenhoehe of 240 gives a line of 300 at 1860 and a client height of 2220.
    const int oben = clienthoehe();
    const int zeile = zeilenhoehe() + 60;
    lbl_geschrieben = &gekuerzteBeschriftung({120, oben, clientbreite() - 240, zeile});
    setzeClientgroesse(clientbreite(), oben + zeile + 60);
}

void Scriptfenster::zeigeGeschrieben(const std::vector<std::string>& zeilen) {
    std::string liste;
    // Lines are joined by three spaces into one row.
    for (const std::string& zeile : zeilen) liste += (liste.empty() ? "" : "   ") + zeile;
    lbl_geschrieben->setzeText(einsetzen(zusatztext(Zusatztext::Geschrieben, umgebung_.zustand.Catalogdatei), {liste}));
}

void Scriptfenster::beschrifteKnoepfe() {
    const auto& c = umgebung_.zustand.Catalog;
    ok->setzeTipp(c[4]);
    abbruch->setzeText(c[5]);
    abbruch->setzeTipp(c[6]);
}

Textfeld* Scriptfenster::erzeugeTastenfeld(const Rechteck& platz, Rahmen* rahmen) {
    Textfeld* feld = &textfeld(platz, rahmen);
    leereTastenfeld(feld);
    return feld;
}

Knopf* Scriptfenster::erzeugeTastenknopf(std::string_view text, const Rechteck& platz, Textfeld* tastenfeld,
                                         Rahmen* rahmen) {
    Knopf* tastenknopf = &knopf(text, platz, rahmen);
    tastenknopf->beiKlick([this, tastenknopf, tastenfeld] {
        const auto taste = Tastenfang(umgebung_);
        if (!taste) return;  // left without a key: the box stays as it was
        // The box shows the captured key's name.
        tastenfeld->setzeText(taste->name);
        // A capture without a question drops the box's older answer, so an earlier Yes is not
        // carried over to a new key.
        if (taste->frage)
            behalten_[tastenfeld] = *taste->frage;
        else
            behalten_.erase(tastenfeld);
        // The key is set: the focus goes on to the next control, so that the
        // next Return does not open the capture again.
        fokussiereNachfolger(*tastenknopf);
    });
    return tastenknopf;
}

Tasteneingabe Scriptfenster::tasteneingabe(const Textfeld* tastenfeld) const {
    const auto behalten = behalten_.find(tastenfeld);
    // Without a stored answer, the Tasteneingabe constructor leaves behalten empty.
    if (behalten == behalten_.end()) return feldtext(tastenfeld);
    return {feldtext(tastenfeld), behalten->second};
}

void Scriptfenster::begrenze(Textfeld* feld, Feldart art, std::function<std::string()> name) {
    // A Feldart without a limit passes 0 to the box.
    const std::size_t grenze = laengengrenze(art).value_or(0);
    feld->begrenze(grenze, [this, grenze, name = std::move(name)] {
        // name() is called only when the limit is hit, so the current catalog supplies the box's
        // name.
        plattform().melde(laengenMeldung(name(), grenze, umgebung_.zustand.Catalogdatei));
    });
}

Eingabe feldtext(const Textfeld* feld) { return feld->eingabe(); }

void setzeFeldtext(Textfeld* feld, const Eingabe& text) {
    const Eingabe bisher = feldtext(feld);
    // The text is set only when the bytes or the invalid-character marker differ.
    if (bisher.bytes != text.bytes || bisher.ungueltig != text.ungueltig) feld->setzeText(text.bytes);
}

// A key box's empty state is the text nichts, which istNichts recognizes.
void leereTastenfeld(Textfeld* tastenfeld) { tastenfeld->setzeText(kNichts); }
