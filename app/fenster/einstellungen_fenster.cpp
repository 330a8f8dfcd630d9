#include "app/fenster/einstellungen_fenster.h"

#include "app/einstellungen.h"
#include "app/fenster/catalogeinlesen.h"
#include "app/fenster/startfenster.h"
#include "app/zusatztexte.h"
#include "app/fenster/umgebung.h"

namespace {

// The client area's width, and the width of an option in its frame.
constexpr int kBreite = 3495;
constexpr int kOptionsbreite = kBreite - 600;

}  // namespace

Einstellungsfenster::Einstellungsfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint),
      umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setzeClientgroesse(kBreite, 4215);
    setFixedSize(size());

    // A frame with its German and English option, the German one selected.
    const auto optionsgruppe = [this](QGroupBox*& rahmen, const char* titel, int oben, int hoehe,
                                      QRadioButton*& deutsch, QRadioButton*& englisch, const char* englischText) {
        rahmen = new QGroupBox(QString::fromUtf8(titel), this);
        platziere(rahmen, 120, oben, kBreite - 240, hoehe);
        deutsch = new QRadioButton(QStringLiteral("Deutsch"), rahmen);
        platziere(deutsch, 240, 240, kOptionsbreite, 375);
        englisch = new QRadioButton(QString::fromUtf8(englischText), rahmen);
        platziere(englisch, 240, 600, kOptionsbreite, 255);
        deutsch->setChecked(true);
    };
    optionsgruppe(Frame2, "Sprache/Language", 120, 975, opt_spr_deutsch, opt_spr_englisch, "English");
    optionsgruppe(Frame1, "Tastaturbelegung im Spiel", 1200, 2415, opt_deutsch, opt_englisch, "Englisch");
    // The further games: the original game with its other tables, and the port.
    int oben = 960;
    for (QRadioButton** option : {&opt_franzoesisch, &opt_italienisch, &opt_spanisch, &opt_port}) {
        *option = new QRadioButton(Frame1);
        platziere(*option, 240, oben, kOptionsbreite, 255);
        oben += 360;
    }

    cmd_ok = new QPushButton(QStringLiteral("OK"), this);
    platziere(cmd_ok, 120, 3720, 975, 375);
    cmd_abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    platziere(cmd_abbruch, kBreite - 1095, 3720, 975, 375);

    setzeZeiger(Qt::CrossCursor, {opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, opt_franzoesisch,
                                  opt_italienisch, opt_spanisch, opt_port, cmd_ok, cmd_abbruch});
    setzeTabfolge({opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, opt_franzoesisch, opt_italienisch,
                   opt_spanisch, opt_port, cmd_ok, cmd_abbruch});

    connect(cmd_ok, &QPushButton::clicked, this, &Einstellungsfenster::cmd_ok_Click);
    connect(cmd_abbruch, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });

    const Einstellungswahl wahl = wahlAusZustand(umgebung_.zustand);
    const auto optionen = spieloptionen();
    for (std::size_t i = 0; i < kSpielarten.size(); ++i)
        if (kSpielarten[i] == wahl.tastatur) optionen[i]->setChecked(true);
    if (wahl.sprache == Wahl::Englisch) {
        opt_spr_englisch->setChecked(true);
        Catalogeinlesen(umgebung_);
    }
    Sprache();
}

void Einstellungsfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Frame1->setTitle(qtext(c[38]));
    Frame2->setTitle(qtext(c[0]));
    cmd_abbruch->setText(qtext(c[5]));
    opt_englisch->setText(qtext(c[2]));
    opt_deutsch->setText(qtext(c[1]));
    const std::string& catalogdatei = umgebung_.zustand.Catalogdatei;
    opt_franzoesisch->setText(qtext(zusatztext(Zusatztext::TastaturFranzoesisch, catalogdatei)));
    opt_italienisch->setText(qtext(zusatztext(Zusatztext::TastaturItalienisch, catalogdatei)));
    opt_spanisch->setText(qtext(zusatztext(Zusatztext::TastaturSpanisch, catalogdatei)));
    opt_port->setText(qtext(zusatztext(Zusatztext::TastaturPort, catalogdatei)));
    opt_spr_englisch->setText(qtext(c[2]));
    opt_spr_deutsch->setText(qtext(c[1]));
    setzeTitel(c[14]);
}

std::array<QRadioButton*, kSpielarten.size()> Einstellungsfenster::spieloptionen() const {
    return {opt_deutsch, opt_englisch, opt_franzoesisch, opt_italienisch, opt_spanisch, opt_port};
}

Einstellungswahl Einstellungsfenster::gewaehlt() const {
    Einstellungswahl wahl;
    const auto optionen = spieloptionen();
    for (std::size_t i = 0; i < kSpielarten.size(); ++i)
        if (optionen[i]->isChecked()) wahl.tastatur = kSpielarten[i];
    wahl.sprache = opt_spr_englisch->isChecked() ? Wahl::Englisch : Wahl::Deutsch;
    return wahl;
}

void Einstellungsfenster::cmd_ok_Click() {
    Programmzustand& zustand = umgebung_.zustand;
    wahlUebernehmen(gewaehlt(), zustand);
    Catalogeinlesen(umgebung_);
    if (auto* start = qobject_cast<Startfenster*>(umgebung_.fenster.geladen(Fenstername::start))) start->Sprache();
    if (auto fehler = Einstellungenschreiben(umgebung_.plattform.werte().ordner, zustand.Spielpfad,
                                             zahlDruckform(zustand.Tastatur), zustand.Catalogdatei))
        umgebung_.plattform.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei));
    plattform().entlade(*this);
}
