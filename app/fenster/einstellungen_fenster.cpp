/*
 * Builds the settings window with a language frame and a keyboard frame, each holding a German and
 * an English option. It preselects the options from the state, then relabels everything from the
 * catalog through Sprache. OK applies the choice and reloads the catalog. It also relabels the
 * start window, rewrites the settings file and unloads the window. Abbruch unloads the window and
 * changes nothing.
 */
#include "app/fenster/einstellungen_fenster.h"

#include "app/einstellungen.h"
#include "app/fenster/catalogeinlesen.h"
#include "app/fenster/startfenster.h"
#include "app/zusatztexte.h"
#include "app/fenster/umgebung.h"

Einstellungsfenster::Einstellungsfenster(Umgebung& umgebung)
    : Fenster(umgebung.plattform, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint),
      umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setzeClientgroesse(2475, 2775);
    // Fixes the window at the size that setzeClientgroesse just gave it, so it cannot be resized.
    setFixedSize(size());

    // A frame with its German and English option, the German one selected.
    const auto optionsgruppe = [this](QGroupBox*& rahmen, const char* titel, int oben, QRadioButton*& deutsch,
                                      QRadioButton*& englisch, const char* englischText) {
        rahmen = new QGroupBox(QString::fromUtf8(titel), this);
        platziere(rahmen, 120, oben, 2175, 975);
        deutsch = new QRadioButton(QStringLiteral("Deutsch"), rahmen);
        platziere(deutsch, 240, 240, 1095, 375);
        englisch = new QRadioButton(QString::fromUtf8(englischText), rahmen);
        platziere(englisch, 240, 600, 1215, 255);
        deutsch->setChecked(true);
    };
    // The language frame comes first at the top, and the keyboard frame sits below it at 1200.
    optionsgruppe(Frame2, "Sprache/Language", 120, opt_spr_deutsch, opt_spr_englisch, "English");
    optionsgruppe(Frame1, "Tastaturbelegung im Spiel", 1200, opt_deutsch, opt_englisch, "Englisch");

    cmd_ok = new QPushButton(QStringLiteral("OK"), this);
    platziere(cmd_ok, 120, 2280, 975, 375);
    cmd_abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    platziere(cmd_abbruch, 1320, 2280, 975, 375);

    setzeZeiger(Qt::CrossCursor, {opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, cmd_ok, cmd_abbruch});
    // The tab order follows the on-screen order, from the top frame down to the buttons.
    setzeTabfolge({opt_spr_deutsch, opt_spr_englisch, opt_deutsch, opt_englisch, cmd_ok, cmd_abbruch});

    connect(cmd_ok, &QPushButton::clicked, this, &Einstellungsfenster::cmd_ok_Click);
    // Cancel unloads the window without touching the state, so nothing chosen here is kept.
    connect(cmd_abbruch, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });

    const Einstellungswahl wahl = wahlAusZustand(umgebung_.zustand);
    if (wahl.tastatur == Wahl::Englisch) opt_englisch->setChecked(true);
    if (wahl.sprache == Wahl::Englisch) {
        opt_spr_englisch->setChecked(true);
        // When the saved language is English, the catalog is read again before Sprache, so the
        // labels come from the English texts.
        Catalogeinlesen(umgebung_);
    }
    // Overwrites the fixed German texts set above with the catalog's texts.
    Sprache();
}

void Einstellungsfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    // Both frames use the same catalog entries 1 and 2 for their German and English options.
    Frame1->setTitle(qtext(c[38]));
    Frame2->setTitle(qtext(c[0]));
    cmd_abbruch->setText(qtext(c[5]));
    opt_englisch->setText(qtext(c[2]));
    opt_deutsch->setText(qtext(c[1]));
    opt_spr_englisch->setText(qtext(c[2]));
    opt_spr_deutsch->setText(qtext(c[1]));
    // Uses entry 14, the same entry that labels the start window's settings menu item.
    setzeTitel(c[14]);
}

Einstellungswahl Einstellungsfenster::gewaehlt() const {
    return {opt_englisch->isChecked() ? Wahl::Englisch : Wahl::Deutsch,
            opt_spr_englisch->isChecked() ? Wahl::Englisch : Wahl::Deutsch};
}

void Einstellungsfenster::cmd_ok_Click() {
    Programmzustand& zustand = umgebung_.zustand;
    // wahlUebernehmen sets Catalogdatei first, so the reload that follows reads the catalog just
    // chosen.
    wahlUebernehmen(gewaehlt(), zustand);
    Catalogeinlesen(umgebung_);
    // qobject_cast gives null when no start window is loaded; that step is then skipped.
    if (auto* start = qobject_cast<Startfenster*>(umgebung_.fenster.geladen(Fenstername::start))) start->Sprache();
    // The layout is written in zahlDruckform, e.g. 1 as " 1 ". On a write error the state has
    // already changed, the message appears in the new language, and the window still closes.
    if (auto fehler = Einstellungenschreiben(umgebung_.plattform.werte().einstellungsordner, zustand.Spielpfad,
                                             zahlDruckform(zustand.Tastatur), zustand.Catalogdatei))
        umgebung_.plattform.melde(schreibfehlerMeldung(*fehler, zustand.Catalogdatei));
    plattform().entlade(*this);
}
