#include "scripts/fenster/anderescripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/anderebefehl.h"
#include "scripts/scriptgenerator.h"
#include "scripts/scriptmeldungen.h"

Anderescripte::Anderescripte(Umgebung& umgebung) : Eintastenfenster(umgebung, veraenderbaresScriptfenster(3615, 5505)) {
    setWindowTitle(QStringLiteral("Diverse Scripte"));
    setzeClientgroesse(2955, 2055);

    opt_spawn = new QRadioButton(QStringLiteral("Restartpunktwahl"), this);
    opt_spawn->setToolTip(QString::fromUtf8("wählt den Punkt an dem man wieder nach dem Tod in der Map startet"));
    opt_spawn->setChecked(true);
    platziere(opt_spawn, 120, 120, 2655, 375);
    opt_ducken = new QRadioButton(QStringLiteral("Wechsel zw. kriechen und gehen"), this);
    platziere(opt_ducken, 120, 480, 2775, 255);
    erzeugeTastenzeile({120, 960, 1215, 255}, {120, 1200, 1455, 285}, {1680, 1200, 1215, 255});
    erzeugeKnoepfe({105, 1560, 1170, 435}, QStringLiteral("Script fertigstellen"), {1680, 1560, 1170, 435},
                   QStringLiteral("Abbruch"), {});

    setzeZeiger(Qt::CrossCursor, {opt_spawn, opt_ducken, tastenbelegung, ok, abbruch});
    setzeTabfolge({opt_spawn, opt_ducken, tastenbelegung, ok, abbruch, Text1});

    Sprache();
}

void Anderescripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    setzeTitel(c[83]);
    opt_spawn->setText(qtext(c[82]));
    opt_spawn->setToolTip(qtext(c[84]));
    opt_ducken->setToolTip(qtext(c[86]));
    opt_ducken->setText(qtext(c[87]));
    Label5->setText(qtext(c[31]));
    tastenbelegung->setText(qtext(c[9]));
    tastenbelegung->setToolTip(qtext(c[11]));
    beschrifteKnoepfe();
}

void Anderescripte::ok_Click() {
    const Andereart art = opt_spawn->isChecked() ? Andereart::Restartpunkt : Andereart::Ducken;
    const Scriptart scriptart{.leerzeile = false, .titelWennTasteFehlt = false, .tastenlabel = {kTastenbelegungLabel}};
    if (const auto zeilen = Scriptgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, scriptart,
                                            {tasteneingabe(Text1)}, {Anderebefehl(art)})) {
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
