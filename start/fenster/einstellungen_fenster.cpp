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
    : Qtfenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::Fest, .minimierfeld = false, .maximierfeld = false}),
      umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setzeClientgroesse(kBreite, 5415);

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

    // The game folder: where it is now, and the way to choose another.
    Frame3 = new QGroupBox(QStringLiteral("Spielordner"), this);
    platziere(Frame3, 120, 3720, kBreite - 240, 1095);
    lbl_spielordner = new QLabel(Frame3);
    platziere(lbl_spielordner, 120, 300, kBreite - 480, 255);
    cmd_spielordner = new QPushButton(QString::fromUtf8("Ändern..."), Frame3);
    platziere(cmd_spielordner, 120, 600, 1935, 375);

    cmd_ok = new QPushButton(QStringLiteral("OK"), this);
    platziere(cmd_ok, 120, 4920, 975, 375);
    cmd_abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    platziere(cmd_abbruch, kBreite - 1095, 4920, 975, 375);

    setzeZeiger(Qt::CrossCursor, {opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, opt_franzoesisch,
                                  opt_italienisch, opt_spanisch, opt_port, cmd_spielordner, cmd_ok, cmd_abbruch});
    setzeTabfolge({opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, opt_franzoesisch, opt_italienisch,
                   opt_spanisch, opt_port, cmd_spielordner, cmd_ok, cmd_abbruch});

    connect(cmd_spielordner, &QPushButton::clicked, this, &Einstellungsfenster::cmd_spielordner_Click);
    connect(cmd_ok, &QPushButton::clicked, this, &Einstellungsfenster::cmd_ok_Click);
    connect(cmd_abbruch, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });

    spielpfad_ = umgebung_.zustand.Spielpfad;
    const Einstellungswahl wahl = wahlAusZustand(umgebung_.zustand);
    zeigeSpielart(wahl.tastatur);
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
    Frame3->setTitle(qtext(zusatztext(Zusatztext::SpielordnerRahmen, catalogdatei)));
    cmd_spielordner->setText(qtext(zusatztext(Zusatztext::SpielordnerAendern, catalogdatei)));
    cmd_spielordner->setToolTip(qtext(zusatztext(Zusatztext::SpielordnerTipp, catalogdatei)));
    zeigeSpielordner();
}

void Einstellungsfenster::zeigeSpielordner() {
    // A long path keeps its start and its end; the tooltip shows it whole.
    const QString pfad = qtext(spielpfad_);
    lbl_spielordner->setText(
        lbl_spielordner->fontMetrics().elidedText(pfad, Qt::ElideMiddle, lbl_spielordner->contentsRect().width()));
    lbl_spielordner->setToolTip(pfad);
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
        if (kSpielarten[i] == art) optionen[i]->setChecked(true);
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
