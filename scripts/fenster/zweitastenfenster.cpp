#include "scripts/fenster/zweitastenfenster.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/scriptgenerator.h"

Zweitastenfenster::Zweitastenfenster(Umgebung& umgebung, const Zweitastenart& art)
    : Scriptfenster(umgebung, kVeraenderbaresScriptfenster), art_(art) {
    setWindowTitle(QString::fromUtf8(art.titel));
    setzeClientgroesse(art.breite, art.hoehe);

    Frame1 = new QGroupBox(QString::fromUtf8(art.rahmen), this);
    platziere(Frame1, 120, 120, 4695, 1335);
    text2 = erzeugeTastenfeld(Frame1, {art.feld.links, 840, art.feld.breite, 285});
    text1 = erzeugeTastenfeld(Frame1, {art.feld.links, 360, art.feld.breite, 285});
    const QString tasteWaehlen = QString::fromUtf8("Taste wählen");
    taste2 = erzeugeTastenknopf(tasteWaehlen, Frame1, {art.knopf.links, 840, art.knopf.breite, 255}, text2);
    taste1 = erzeugeTastenknopf(tasteWaehlen, Frame1, {art.knopf.links, 360, art.knopf.breite, 255}, text1);
    const QString knopfTipp = QString::fromUtf8("Drücken, um Tastenauswahlfenster zu öffnen");
    const QString feldTipp = QString::fromUtf8("aktuell gewählte Taste");
    for (QPushButton* knopf : {taste1, taste2}) knopf->setToolTip(knopfTipp);
    for (QLineEdit* feld : {text1, text2}) feld->setToolTip(feldTipp);
    Label2 = new QLabel(QString::fromUtf8(art.label2), Frame1);
    platziere(Label2, art.label.links, 840, art.label.breite, 255);
    Label1 = new QLabel(QString::fromUtf8(art.label1), Frame1);
    platziere(Label1, art.label.links, 360, art.label.breite, 255);
    erzeugeKnoepfe({5040, 240, 1170, 435}, QStringLiteral("Script fertigstellen"), {5040, 960, 1170, 435},
                   QStringLiteral("Abbruch"), QStringLiteral("Vorgang abbrechen"));

    setzeZeiger(Qt::CrossCursor, {taste1, taste2, ok, abbruch});
    setzeZeiger(art.feldzeiger, {text1, text2});
    setzeTabfolge({taste1, taste2, ok, abbruch, text1, text2});

    Sprache();
}

void Zweitastenfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Frame1->setTitle(qtext(c[art_.zeileRahmen]));
    Label1->setText(qtext(c[art_.zeileLabel1]));
    Label2->setText(qtext(c[art_.zeileLabel2]));
    taste1->setText(qtext(c[9]));
    taste2->setText(qtext(c[9]));
    taste1->setToolTip(qtext(c[11]));
    taste2->setToolTip(qtext(c[11]));
    text1->setToolTip(qtext(c[12]));
    text2->setToolTip(qtext(c[12]));
    beschrifteKnoepfe();
    setzeTitel(c[art_.zeileTitel]);
}

void Zweitastenfenster::ok_Click() {
    const Scriptart scriptart{
        .leerzeile = true, .titelWennTasteFehlt = false, .tastenlabel = {art_.zeileLabel1, art_.zeileLabel2}};
    if (const auto zeilen = Scriptgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, scriptart,
                                            {tasteneingabe(text1), tasteneingabe(text2)}, {art_.befehl1, art_.befehl2})) {
        leereTastenfeld(text1);
        leereTastenfeld(text2);
        zeigeGeschrieben(*zeilen);
    }
}
