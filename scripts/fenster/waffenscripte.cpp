#include "scripts/fenster/waffenscripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/scriptgenerator.h"
#include "scripts/scriptmeldungen.h"
#include "scripts/waffenbefehl.h"

Waffenscripte::Waffenscripte(Umgebung& umgebung) : Eintastenfenster(umgebung, festesScriptfenster(3600, 5490)) {
    setWindowTitle(QStringLiteral("Waffen-Scripte"));
    setzeClientgroesse(2970, 3105);

    opt_primaer = new QRadioButton(QStringLiteral("Primaerwaffen durchschalten"), this);
    opt_primaer->setToolTip(QStringLiteral("Schaltet Primaerwaffen durch (Gewehr, Pistole und Messer)"));
    opt_primaer->setChecked(true);
    platziere(opt_primaer, 105, 210, 2745, 330);
    chk_kurz = new QCheckBox(QStringLiteral("kurze Version"), this);
    chk_kurz->setChecked(true);
    platziere(chk_kurz, 480, 480, 2055, 375);
    opt_equip = new QRadioButton(QStringLiteral("Equipment durchschalten"), this);
    opt_equip->setToolTip(QStringLiteral("Schaltet durch das jeweilige Equipment des Soldaten (Medicpack etc.)"));
    platziere(opt_equip, 105, 960, 2745, 330);
    opt_granate = new QRadioButton(QStringLiteral("Granate ziehen/werfen"), this);
    opt_granate->setToolTip(QString::fromUtf8(
        "Einrichten einer Taste um eine Granate zu ziehen und durch erneutes drücken zu werfen"));
    platziere(opt_granate, 120, 1320, 2745, 330);
    erzeugeTastenzeile({120, 1800, 1215, 255}, {120, 2040, 1455, 285}, {1680, 2040, 1215, 255});
    tastenbelegung->setToolTip(QString::fromUtf8("Klicken, um zu belegenden Taste zu wählen."));
    erzeugeKnoepfe({120, 2520, 1170, 435}, QStringLiteral("Script fertigstellen"), {1680, 2520, 1170, 435},
                   QStringLiteral("Abbruch"), QString::fromUtf8("Scripterstellung abbrechen und Fenster schließen"));

    setzeZeiger(Qt::CrossCursor, {opt_primaer, chk_kurz, opt_equip, opt_granate, tastenbelegung, ok, abbruch});
    setzeTabfolge({opt_primaer, chk_kurz, opt_equip, opt_granate, tastenbelegung, ok, abbruch, Text1});

    // The short version belongs to the primary weapons; its tick stays as it is.
    connect(opt_primaer, &QRadioButton::toggled, chk_kurz, &QCheckBox::setEnabled);

    Sprache();
}

void Waffenscripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    setzeTitel(c[18]);
    opt_primaer->setText(qtext(c[25]));
    opt_primaer->setToolTip(qtext(c[26]));
    opt_equip->setText(qtext(c[27]));
    opt_equip->setToolTip(qtext(c[28]));
    opt_granate->setText(qtext(c[29]));
    opt_granate->setToolTip(qtext(c[30]));
    Label5->setText(qtext(c[31]));
    tastenbelegung->setText(qtext(c[9]));
    ok->setText(qtext(c[3]));
    beschrifteKnoepfe();
    chk_kurz->setText(qtext(c[80]));
}

void Waffenscripte::ok_Click() {
    const Waffenart art = opt_primaer->isChecked() ? Waffenart::Primaer
                          : opt_equip->isChecked() ? Waffenart::Equipment
                                                   : Waffenart::Granate;
    const Scriptart scriptart{.leerzeile = true, .titelWennTasteFehlt = true, .tastenlabel = {kTastenbelegungLabel}};
    if (const auto zeilen = Scriptgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, scriptart,
                                            {tasteneingabe(Text1)}, {Waffenbefehl(art, chk_kurz->isChecked())})) {
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
