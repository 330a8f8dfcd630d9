#include "capture/fenster/tastenfenster.h"

#include "capture/bindkonflikt.h"
#include "capture/fenster/tastenereignis.h"
#include "fensterumgebung/umgebung.h"

Tastenfenster::Tastenfenster(Umgebung& umgebung, Spielart art)
    : Fenster(umgebung.plattform, {.minimierfeld = false,
                                   .maximierfeld = false,
                                   .taskleiste = false,
                                   .dialog = true,
                                   .ort = Fensterart::Ort::Bildschirmmitte}),
      umgebung_(umgebung),
      schritte_(umgebung.zustand, umgebung.plattform, art),
      name_(art == Spielart::OriginalEnglisch ? "taste_eng" : "taste_ger") {
    setzeTitel("Tasteneingabe");
    setzeClientgroesse(6495, 720);
    setzeZeiger(Mauszeiger::Kreuz);

    Label1 = &textblock("Bitte dr\xFC" "cken sie nun die zu belegende Taste! Um die Maustasten zu belegen, klicken sie "
                        "mit der entsprechenden Taste auf dieses Fenster.",
                        {105, 105, 6315, 645});
    Label1->setzeSchrift("MS Sans Serif", 9.75);
    Label1->setzeZeiger(Mauszeiger::Kreuz);
    Label1->setzeAktiv(false);

    kern().nimmEingaben([this](const Tastendruck& druck) { tastenereignis(druck); },
                        [this](const Mausereignis& ereignis) { mausereignis(ereignis); });

    Sprache();
    schritte_.laden();
}

void Tastenfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Label1->setzeText(c[kZeileFanghinweis]);
    setzeTitel(c[kZeileFangtitel]);
}

// Key down, then key press: Enter is named at key down, Tab at key press. A
// held key repeats its key down and key press, as on Windows, so Enter held
// from the key button into this window is named at its first repeat. The
// desktop may send a release before each repeated key down; Windows does not.
void Tastenfenster::tastenereignis(const Tastendruck& druck) {
    if (druck.runter) {
        entladeWenn(schritte_.tasteRunter(fangtaste(druck), entertaste(druck), druck.zeichen == U'\r') ||
                    schritte_.zeichen(static_cast<int>(druck.zeichen)));
        return;
    }
    if (druck.wiederholt) return;
    const Fangtaste taste = fangtaste(druck);
    entladeWenn(schritte_.tasteHoch(taste, loslassmaske(taste.code, modifikatormaske(druck))));
}

void Tastenfenster::mausereignis(const Mausereignis& ereignis) {
    entladeWenn(ereignis.knopf ? schritte_.mausHoch(mausknopf(ereignis)) : schritte_.rad(ereignis.drehung));
}

void Tastenfenster::entladeschritt() {
    // Closed by the desktop (its close box): the capture ends without a key.
    if (!entlaedtSich_) schritte_.abbrechen();
    if (schritte_.abgebrochen()) {
        if (ohneTaste) ohneTaste();
        return;
    }
    const auto& taste = schritte_.taste();
    if (!taste) return;
    if (const auto behalten = Bindkonflikt(umgebung_.zustand, *taste, plattform()))
        if (tasteBehalten) tasteBehalten(*behalten);
}

void Tastenfenster::entladeWenn(bool entladen) {
    if (!entladen) return;
    entlaedtSich_ = true;
    plattform().entlade(*this);
}
