#include "belegung/fenster/belegungsfenster.h"

#include <algorithm>
#include <cmath>

#include "belegung/bindentfernen.h"
#include "belegung/tastaturbild.h"
#include "capture/tastencode.h"
#include "fensterumgebung/umgebung.h"
#include "grund/nebenlauf.h"
#include "programm/zusatztexte.h"
#include "spiel/spieldateien.h"

namespace {

// Changes of the file come in bursts (a replacement is a new file and a
// rename): the window reads it once they rest, and while they go on, at the
// latest this long after the first.
constexpr int kRuhe = 150;        // ms
constexpr int kLaengstens = 1000;  // ms

// Of a key bound very often, at most this many earlier binds are named when pointing at it.
constexpr std::size_t kGenannteBefehle = 8;

// The layout, in twips: the margin around the client area, the space between
// controls, the height of a button.
constexpr int kRand = 165;
constexpr int kAbstand = 90;
constexpr int kKnopfhoehe = 345;
// The legend in two rows of three, so that it is never wider than the picture.
constexpr int kLegendenspalten = 3;
constexpr int kLegendenzeilen = 2;
// The list shows this many rows at least, and this many when the window opens.
constexpr int kMindestzeilen = 4;
constexpr int kWunschzeilen = 9;
// The width of the text beside the list, in average characters; the list is at least this wide beside its key column.
constexpr int kSeitenzeichen = 36;
constexpr int kListenzeichen = 12;

const Tastenzustand kZustaende[] = {Tastenzustand::Frei, Tastenzustand::Spiel, Tastenzustand::Programm,
                                    Tastenzustand::Mehrfach, Tastenzustand::OhneName};

}  // namespace

Belegungsfenster::Belegungsfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, {.ort = Fensterart::Ort::Bildschirmmitte}), umgebung_(umgebung),
      modell_(umgebung.zustand.Catalogdatei), stand_(std::make_shared<Belegungsstand>()) {
    for (const Tastenzustand zustand : kZustaende) {
        Zeichenflaeche& feld = zeichenflaeche({});
        feld.beimZeichnen([farbe = Tastaturflaeche::farbe(zustand), &feld](Maler& maler) {
            maler.rechteck({0.5, 0.5, feld.breite() - 1, feld.hoehe() - 1}, 0,
                           Linie{maler.systemfarbe(Systemfarbe::Text)}, farbe);
        });
        legendenfelder_.push_back(&feld);
        legendentexte_.push_back(&beschriftung("", {}));
    }

    bild = std::make_unique<Tastaturflaeche>(zeichenflaeche({}));
    // The port names the typing block by the desktop's layout.
    Tastensymbole symbole;
    for (const Desktopzeichen& z : umgebung_.plattform.tastenzeichen())
        if (const std::uint16_t scancode = scancodeAusX11(z.x11Tastencode))
            symbole[scancode] = z.tot ? Tastensymbol::tot() : Tastensymbol::aus(z.zeichen);
    bild->setzeNamen(umgebung_.zustand.Tastatur, symbole);
    bild->setzeStand(stand_.get());
    bild->tipptext = [this](const std::string& taste) { return tipptext(taste); };
    bild->tasteGewaehlt = [this](const std::string& taste) { waehleTaste(taste); };

    liste = &tabelle({});
    modell_.setzeStand(stand_);
    liste->setzeSpalten({{modell_.titel(Bindliste::Taste), tastenspalte()},
                         {modell_.titel(Bindliste::Befehl), 0},
                         {modell_.titel(Bindliste::Herkunft), liste->zeichenbreite() * 18}});
    liste->beiAuswahl([this](int zeile) {
        if (synchron_ || zeile < 0) return;
        waehleTaste(modell_.eintrag(zeile).name);
    });

    lbl_auswahl = &textblock("", {});
    cmd_entfernen = &knopf("", {});
    cmd_schliessen = &knopf("", {});
    lbl_datei = &textblock("", {});  // a message in place of the file's name never widens the window

    setzeAbbruchknopf(*cmd_schliessen);
    setzeTabfolge({&bild->flaeche(), liste, cmd_entfernen, cmd_schliessen});
    cmd_entfernen->beiKlick([this] { entfernen_Click(); });
    cmd_schliessen->beiKlick([this] { plattform().entlade(*this); });
    kern().beiTaste(Fenstertaste::Entf, [this] { entfernen_Click(); });

    verzoegerung_ = kern().neuerZeitgeber([this] {
        beobachte();
        neuLaden();
    });
    waechter_ = kern().neueDateiwache([this](bool datei) {
        if (datei || dateibild() != gelesenes_) geaendert();
    });

    Sprache();
    // As large as the picture wishes and the list some rows high.
    const int zeile = twips(bild->flaeche().grundzeilenhoehe());
    setzeClientgroesse(std::max(mindestens_.breite, twips(bild->wunschbreite()) + 2 * kRand),
                       std::max(mindestens_.hoehe, 2 * kRand + (kLegendenzeilen + 1) * zeile + 4 * kAbstand +
                                                       twips(bild->hoeheFuer(bild->wunschbreite())) +
                                                       kWunschzeilen * liste->zeilenhoehe()));
    kern().beiGroesse([this] { ordne(); });
    ordne();
    beobachte();
    neuLaden();
}

Belegungsfenster::~Belegungsfenster() {
    if (abbrechen_) abbrechen_->store(true);
}

void Belegungsfenster::entladeschritt() {
    if (abbrechen_) abbrechen_->store(true);
}

std::string Belegungsfenster::pfad() const { return umgebung_.zustand.Spielpfad + std::string(kWolfconfig); }

void Belegungsfenster::Sprache() {
    const std::string& c = umgebung_.zustand.Catalogdatei;
    setzeTitel(zusatztext(Zusatztext::BelegungTitel, c));
    const Zusatztext texte[] = {Zusatztext::BelegungFrei, Zusatztext::BelegungSpiel, Zusatztext::BelegungProgramm,
                                Zusatztext::BelegungMehrfach, Zusatztext::BelegungOhneName};
    for (std::size_t i = 0; i < legendentexte_.size(); ++i) legendentexte_[i]->setzeText(zusatztext(texte[i], c));
    cmd_entfernen->setzeText(zusatztext(Zusatztext::BelegungEntfernen, c));
    cmd_schliessen->setzeText(zusatztext(Zusatztext::BelegungSchliessen, c));
    zeigeAuswahl();
    setzeMindestgroesse();
    ordne();
}

int Belegungsfenster::twips(double pixel) const {
    return static_cast<int>(std::ceil(pixel * bild->flaeche().twipsJePixel()));
}

void Belegungsfenster::setzeMindestgroesse() {
    const int zeile = twips(bild->flaeche().grundzeilenhoehe());
    int legende = 0;
    for (int spalte = 0; spalte < kLegendenspalten; ++spalte) {
        int breite = 0;
        for (std::size_t i = spalte; i < legendentexte_.size(); i += kLegendenspalten)
            breite = std::max(breite, zeile + 2 * liste->zeichenbreite() + liste->textbreite(legendentexte_[i]->text()));
        legende += breite + (spalte > 0 ? zeile : 0);
    }
    const int listenbreite = tastenspalte() + kListenzeichen * liste->zeichenbreite() + kAbstand +
                             kSeitenzeichen * liste->zeichenbreite();
    const int breite = std::max({twips(bild->mindestbreite()), legende, listenbreite});
    const int unten = std::max(kMindestzeilen * liste->zeilenhoehe(), 2 * kKnopfhoehe + 2 * kAbstand + zeile);
    const int hoehe = kLegendenzeilen * zeile + kAbstand + twips(bild->mindesthoehe()) + unten + zeile + 3 * kAbstand;
    mindestens_ = {0, 0, breite + 2 * kRand, hoehe + 2 * kRand};
    kern().setzeMindestgroesse(mindestens_.breite, mindestens_.hoehe);
}

int Belegungsfenster::dateizeilen() const {
    const int breite = std::max(1, kern().clientgroesse().breite - 2 * kRand);
    const int text = liste->textbreite(lbl_datei->text());
    if (text <= breite) return 1;
    // Broken at words, a line may hold less than it could.
    return std::min(4, (text + breite - 1) / breite + 1);
}

void Belegungsfenster::ordne() {
    const Rechteck client = kern().clientgroesse();
    const int breite = std::max(0, client.breite - 2 * kRand);
    const int zeile = twips(bild->flaeche().grundzeilenhoehe());
    int oben = kRand;

    // The legend: a coloured square and its text, in columns as wide as their widest entry.
    int links = kRand;
    for (int spalte = 0; spalte < kLegendenspalten; ++spalte) {
        int spaltenbreite = 0;
        for (std::size_t i = spalte; i < legendentexte_.size(); i += kLegendenspalten) {
            const int text = liste->textbreite(legendentexte_[i]->text()) + liste->zeichenbreite();
            const int zeilenoben = oben + static_cast<int>(i / kLegendenspalten) * (zeile + kAbstand);
            legendenfelder_[i]->platziere({links, zeilenoben, zeile, zeile});
            legendentexte_[i]->platziere({links + zeile + liste->zeichenbreite(), zeilenoben, text, zeile});
            spaltenbreite = std::max(spaltenbreite, zeile + liste->zeichenbreite() + text);
        }
        links += spaltenbreite + zeile;
    }
    oben += kLegendenzeilen * zeile + (kLegendenzeilen - 1) * kAbstand + kAbstand;

    // The picture as high as its width asks, as far as the list keeps its least height.
    const int datei = dateizeilen() * zeile;
    const int untenMindestens = std::max(kMindestzeilen * liste->zeilenhoehe(), 2 * kKnopfhoehe + 2 * kAbstand + zeile);
    const int frei = client.hoehe - kRand - oben - kAbstand - untenMindestens - kAbstand - datei;
    const double pixel = breite / bild->flaeche().twipsJePixel();
    const int bildhoehe =
        std::max(twips(bild->mindesthoehe()), std::min(twips(bild->hoeheFuer(static_cast<int>(pixel))), frei));
    bild->flaeche().platziere({kRand, oben, breite, bildhoehe});
    oben += bildhoehe + kAbstand;

    // The list, and beside it the chosen key's text above the buttons.
    const int hoehe = std::max(0, client.hoehe - kRand - datei - kAbstand - oben);
    const int seite = kSeitenzeichen * liste->zeichenbreite();
    const int seitenlinks = kRand + breite - seite;
    liste->platziere({kRand, oben, std::max(0, breite - seite - kAbstand), hoehe});
    lbl_auswahl->platziere({seitenlinks, oben, seite, std::max(0, hoehe - 2 * kKnopfhoehe - 2 * kAbstand)});
    cmd_entfernen->platziere({seitenlinks, oben + hoehe - 2 * kKnopfhoehe - kAbstand, seite, kKnopfhoehe});
    cmd_schliessen->platziere({seitenlinks, oben + hoehe - kKnopfhoehe, seite, kKnopfhoehe});
    lbl_datei->platziere({kRand, client.hoehe - kRand - datei, breite, datei});
}

void Belegungsfenster::setzeDateitext(const std::string& text) {
    const int vorher = dateizeilen();
    lbl_datei->setzeText(text);
    if (dateizeilen() != vorher) ordne();
}

void Belegungsfenster::beobachte() { waechter_->beobachte(Dateipfad(pfad()).nativ()); }

void Belegungsfenster::geaendert() {
    const auto jetzt = std::chrono::steady_clock::now();
    if (!verzoegerung_->laeuft()) {
        seitErster_ = jetzt;
        verzoegerung_->starte(kRuhe, true);
    } else if (jetzt - seitErster_ + std::chrono::milliseconds(kRuhe) <= std::chrono::milliseconds(kLaengstens)) {
        verzoegerung_->starte(kRuhe, true);
    }
}

Belegungsfenster::Dateibild Belegungsfenster::dateibild() const {
    const std::filesystem::path datei = Dateipfad(pfad()).nativ();
    std::error_code fehler;
    const std::filesystem::file_status status = std::filesystem::status(datei, fehler);
    if (fehler || !std::filesystem::exists(status)) return {};
    Dateibild befund{true, std::filesystem::is_directory(status)};
    if (!befund.ordner) befund.groesse = std::filesystem::file_size(datei, fehler);
    befund.geaendert = std::filesystem::last_write_time(datei, fehler);
    return befund;
}

void Belegungsfenster::neuLaden() {
    if (laedt_) {
        nochmal_ = true;
        return;
    }
    laedt_ = true;
    gelesenes_ = dateibild();
    setzeDateitext(einsetzen(zusatztext(Zusatztext::BelegungLaedt, umgebung_.zustand.Catalogdatei), {pfad()}));
    abbrechen_ = std::make_shared<std::atomic<bool>>(false);
    auto ergebnis = std::make_shared<Belegungsstand>();
    kern().nebenlauf().starte(
        [spielpfad = umgebung_.zustand.Spielpfad, art = spielartAus(umgebung_.zustand.Tastatur),
         einstellungen = umgebung_.zustand.Einstellungsordner, eigene = eigeneBefehle(umgebung_.fensterliste),
         abbrechen = abbrechen_, ergebnis] {
            *ergebnis = Belegunglesen(spielpfad, art, einstellungen, eigene, abbrechen.get());
        },
        [this, ergebnis] {
            laedt_ = false;
            if (nochmal_) {
                nochmal_ = false;
                neuLaden();
                return;
            }
            zeigeStand(ergebnis);
        });
}

void Belegungsfenster::zeigeStand(std::shared_ptr<const Belegungsstand> stand) {
    const bool schonMangel = stand_ && stand_->speichermangel;
    stand_ = std::move(stand);
    bild->setzeStand(stand_.get());
    modell_.setzeStand(stand_);
    liste->setzeInhalt(
        modell_.zeilen(), [this](int zeile, int spalte) { return modell_.zelle(zeile, spalte); },
        [this](int zeile, int spalte) { return modell_.tipp(zeile, spalte); });
    const std::optional<Meldung> fehler = Belegungsfehler(*stand_, pfad(), umgebung_.zustand.Catalogdatei);
    setzeDateitext(fehler ? fehler->text : pfad());
    waehleTaste(taste_);
    ++gezeigt_;
    // Running out of memory is the one failure of reading that a box reports,
    // once while it lasts, however often the file changes meanwhile: the
    // others, and the shortage too, stand in the window for as long as they last.
    if (stand_->speichermangel && !schonMangel) plattform().melde(*fehler);
}

void Belegungsfenster::waehleTaste(const std::string& taste) {
    taste_ = taste;
    bild->waehle(taste);
    synchron_ = true;
    int zeile = -1;
    if (const Bindeintrag* bind = taste.empty() ? nullptr : stand_->bindDer(taste))
        zeile = static_cast<int>(bind - stand_->eintraege.data());
    // The key's row becomes the current one, not the row of the key chosen
    // before, and the list shows it.
    liste->waehleZeile(zeile);
    if (zeile >= 0) liste->zeigeZeile(zeile);
    synchron_ = false;
    zeigeAuswahl();
}

std::string Belegungsfenster::tipptext(const std::string& taste) const {
    const std::string& c = umgebung_.zustand.Catalogdatei;
    if (taste.empty()) return zusatztext(Zusatztext::BelegungKeineTaste, c);
    const Bindeintrag* bind = stand_->bindDer(taste);
    if (!bind) return einsetzen(zusatztext(Zusatztext::BelegungTasteFrei, c), {taste});
    const std::size_t binds = 1 + bind->fruehereBinds;
    std::string text = binds == 1 ? einsetzen(zusatztext(Zusatztext::BelegungTasteFuehrtAus, c), {taste, bind->befehl})
                                  : einsetzen(zusatztext(Zusatztext::BelegungTasteMehrfach, c),
                                              {taste, std::to_string(binds), bind->befehl});
    text += "\n" + ortstext(bind->ort, c);
    for (std::size_t i = bind->frueher.size() > kGenannteBefehle ? bind->frueher.size() - kGenannteBefehle : 0;
         i < bind->frueher.size(); ++i)
        if (bind->frueher[i].bindet) text += "\n" + ortstext(bind->frueher[i].ort, c);
    return text;
}

void Belegungsfenster::zeigeAuswahl() {
    lbl_auswahl->setzeText(tipptext(taste_));
    cmd_entfernen->setzeAktiv(!entfernt_ && !taste_.empty() && stand_->bindDer(taste_) != nullptr);
}

void Belegungsfenster::entfernen_Click() {
    if (!cmd_entfernen->aktiv()) return;
    entfernt_ = true;
    zeigeAuswahl();
    Bindentfernen(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, taste_, kern().nebenlauf(),
                  [this](bool) {
                      entfernt_ = false;
                      // Removed, or changed by someone else meanwhile: either way the file is read anew.
                      neuLaden();
                      zeigeAuswahl();
                  });
}

int Belegungsfenster::tastenspalte() const {
    // Wide enough for the longest name that the picture has for a key, and for its header.
    int breite = liste->textbreite(modell_.titel(Bindliste::Taste));
    for (std::size_t feld = 0; feld < Tastaturfelder().size(); ++feld)
        if (const auto& name = bild->name(feld)) breite = std::max(breite, liste->textbreite(*name));
    return breite + 2 * liste->zeichenbreite();
}
