#include "start/fenster/einstellungen_fenster.h"

#include "programm/einstellungen.h"
#include "start/fenster/catalogeinlesen.h"
#include "fensterumgebung/fenstereintrag.h"
#include "start/fenster/spielordnerwahl.h"
#include "start/fenster/startfenster.h"
#include "spiel/spielordnerwechsel.h"
#include "programm/zusatztexte.h"
#include "fensterumgebung/umgebung.h"

namespace {

// The client area's width, and the width of an option in its frame.
constexpr int kBreite = 3495;
constexpr int kOptionsbreite = kBreite - 600;

}  // namespace

Einstellungsfenster::Einstellungsfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::Fest, .minimierfeld = false, .maximierfeld = false}),
      umgebung_(umgebung) {
    setzeTitel("Einstellungen");
    setzeClientgroesse(kBreite, 5415);

    // A frame with its German and English option, the German one selected.
    const auto optionsgruppe = [this](Rahmen*& frame, const char* titel, int oben, int hoehe, Optionsknopf*& deutsch,
                                      Optionsknopf*& englisch, const char* englischText) {
        frame = &rahmen(titel, {120, oben, kBreite - 240, hoehe});
        deutsch = &optionsknopf("Deutsch", {240, 240, kOptionsbreite, 375}, frame);
        englisch = &optionsknopf(englischText, {240, 600, kOptionsbreite, 255}, frame);
        deutsch->setzeGewaehlt(true);
    };
    optionsgruppe(Frame2, "Sprache/Language", 120, 975, opt_spr_deutsch, opt_spr_englisch, "English");
    optionsgruppe(Frame1, "Tastaturbelegung im Spiel", 1200, 2415, opt_deutsch, opt_englisch, "Englisch");
    // The further games: the original game with its other tables, and the port.
    int oben = 960;
    for (Optionsknopf** option : {&opt_franzoesisch, &opt_italienisch, &opt_spanisch, &opt_port}) {
        *option = &optionsknopf("", {240, oben, kOptionsbreite, 255}, Frame1);
        oben += 360;
    }

    // The game folder: where it is now, and the way to choose another.
    Frame3 = &rahmen("Spielordner", {120, 3720, kBreite - 240, 1095});
    lbl_spielordner = &pfadanzeige("", {120, 300, kBreite - 480, 255}, Frame3);
    cmd_spielordner = &knopf("\xC4ndern...", {120, 600, 1935, 375}, Frame3);

    cmd_ok = &knopf("OK", {120, 4920, 975, 375});
    cmd_abbruch = &knopf("Abbruch", {kBreite - 1095, 4920, 975, 375});

    setzeZeiger(Mauszeiger::Kreuz, {opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, opt_franzoesisch,
                                    opt_italienisch, opt_spanisch, opt_port, cmd_spielordner, cmd_ok, cmd_abbruch});
    setzeTabfolge({opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, opt_franzoesisch, opt_italienisch,
                   opt_spanisch, opt_port, cmd_spielordner, cmd_ok, cmd_abbruch});

    cmd_spielordner->beiKlick([this] { cmd_spielordner_Click(); });
    cmd_ok->beiKlick([this] { cmd_ok_Click(); });
    cmd_abbruch->beiKlick([this] { plattform().entlade(*this); });

    spielpfad_ = umgebung_.zustand.Spielpfad;
    const Einstellungswahl wahl = wahlAusZustand(umgebung_.zustand);
    zeigeSpielart(wahl.tastatur);
    if (wahl.sprache == Wahl::Englisch) {
        opt_spr_englisch->setzeGewaehlt(true);
        Catalogeinlesen(umgebung_);
    }
    Sprache();
}

void Einstellungsfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Frame1->setzeText(c[38]);
    Frame2->setzeText(c[0]);
    cmd_abbruch->setzeText(c[5]);
    opt_englisch->setzeText(c[2]);
    opt_deutsch->setzeText(c[1]);
    const std::string& catalogdatei = umgebung_.zustand.Catalogdatei;
    opt_franzoesisch->setzeText(zusatztext(Zusatztext::TastaturFranzoesisch, catalogdatei));
    opt_italienisch->setzeText(zusatztext(Zusatztext::TastaturItalienisch, catalogdatei));
    opt_spanisch->setzeText(zusatztext(Zusatztext::TastaturSpanisch, catalogdatei));
    opt_port->setzeText(zusatztext(Zusatztext::TastaturPort, catalogdatei));
    opt_spr_englisch->setzeText(c[2]);
    opt_spr_deutsch->setzeText(c[1]);
    setzeTitel(c[14]);
    Frame3->setzeText(zusatztext(Zusatztext::SpielordnerRahmen, catalogdatei));
    cmd_spielordner->setzeText(zusatztext(Zusatztext::SpielordnerAendern, catalogdatei));
    cmd_spielordner->setzeTipp(zusatztext(Zusatztext::SpielordnerTipp, catalogdatei));
    zeigeSpielordner();
}

void Einstellungsfenster::zeigeSpielordner() {
    // A long path keeps its start and its end; the tooltip shows it whole.
    lbl_spielordner->setzeText(spielpfad_);
    lbl_spielordner->setzeTipp(spielpfad_);
}

void Einstellungsfenster::cmd_spielordner_Click() {
    // The same choice and checks as at the first run, starting at the folder
    // shown. Nothing is written into the new folder before OK.
    const std::optional<std::string> neu = Spielordnerwechseln(umgebung_, spielpfad_);
    if (!neu) return;
    spielpfad_ = *neu;
    // The game in the new folder may name its keys after another layout.
    Programmzustand gewaehlt = umgebung_.zustand;
    gewaehlt.Tastatur = Spieltastatur(umgebung_, spielpfad_);
    zeigeSpielart(wahlAusZustand(gewaehlt).tastatur);
    zeigeSpielordner();
}

void Einstellungsfenster::zeigeSpielart(Spielart art) {
    const auto optionen = spieloptionen();
    for (std::size_t i = 0; i < kSpielarten.size(); ++i)
        if (kSpielarten[i] == art) optionen[i]->setzeGewaehlt(true);
}

std::array<Optionsknopf*, kSpielarten.size()> Einstellungsfenster::spieloptionen() const {
    return {opt_deutsch, opt_englisch, opt_franzoesisch, opt_italienisch, opt_spanisch, opt_port};
}

Einstellungswahl Einstellungsfenster::gewaehlt() const {
    Einstellungswahl wahl;
    const auto optionen = spieloptionen();
    for (std::size_t i = 0; i < kSpielarten.size(); ++i)
        if (optionen[i]->gewaehlt()) wahl.tastatur = kSpielarten[i];
    wahl.sprache = opt_spr_englisch->gewaehlt() ? Wahl::Englisch : Wahl::Deutsch;
    return wahl;
}

void Einstellungsfenster::cmd_ok_Click() {
    Programmzustand& zustand = umgebung_.zustand;
    // Another game folder is made ready for the game now; when its
    // autoexec.cfg cannot be made, the window stays and nothing changes.
    if (spielpfad_ != zustand.Spielpfad) {
        Programmzustand neu = zustand;
        neu.Spielpfad = spielpfad_;
        if (!Spielordneruebernehmen(neu, umgebung_.plattform.werte().datenordner, umgebung_.plattform)) return;
    }
    wahlUebernehmen(gewaehlt(), zustand);
    zustand.Spielpfad = spielpfad_;
    Catalogeinlesen(umgebung_);
    if (auto* start = umgebung_.fenster.geladen<Startfenster>()) start->Sprache();
    if (auto fehler = Einstellungenschreiben(umgebung_.plattform.werte().einstellungsordner, zustand.Spielpfad,
                                             zahlDruckform(zustand.Tastatur), zustand.Catalogdatei))
        umgebung_.plattform.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei));
    plattform().entlade(*this);
}

// The start window's settings menu: the windows that the list names for it are
// unloaded first, then this window shows modal. The editor asks about its
// unsaved text; when the player keeps it, the settings window does not open.
void Startfenster::mnu_einstellungen_Click() {
    if (!schliesse([](const Fenstereintrag& eintrag) { return eintrag.vorEinstellungenSchliessen; })) return;
    umgebung_.fenster.zeigeModal<Einstellungsfenster>();
}
