#include "scripts/fenster/zweitastenfenster.h"

#include "platform/umgebung.h"
#include "scripts/fenster/scriptfenster.h"
#include "scripts/scriptgenerator.h"

Zweitastenfenster::Zweitastenfenster(Umgebung& umgebung, const Zweitastenart& art)
    : Fenster(umgebung.plattform, kVeraenderbarerRahmen), umgebung_(umgebung), art_(art) {
    setWindowTitle(QString::fromUtf8(art.titel));
    setzeClientgroesse(art.breite, art.hoehe);

    Frame1 = new QGroupBox(QString::fromUtf8(art.rahmen), this);
    platziere(Frame1, 120, 120, 4695, 1335);
    const QString tasteWaehlen = QString::fromUtf8("Taste wählen");
    const QString knopfTipp = QString::fromUtf8("Drücken, um Tastenauswahlfenster zu öffnen");
    const QString feldTipp = QString::fromUtf8("aktuell gewählte Taste");
    taste2 = new QPushButton(tasteWaehlen, Frame1);
    taste2->setToolTip(knopfTipp);
    platziere(taste2, art.knopf.links, 840, art.knopf.breite, 255);
    taste1 = new QPushButton(tasteWaehlen, Frame1);
    taste1->setToolTip(knopfTipp);
    platziere(taste1, art.knopf.links, 360, art.knopf.breite, 255);
    text2 = new QLineEdit(Frame1);
    text2->setToolTip(feldTipp);
    leereTastenfeld(text2);
    platziere(text2, art.feld.links, 840, art.feld.breite, 285);
    text1 = new QLineEdit(Frame1);
    text1->setToolTip(feldTipp);
    leereTastenfeld(text1);
    platziere(text1, art.feld.links, 360, art.feld.breite, 285);
    Label2 = new QLabel(QString::fromUtf8(art.label2), Frame1);
    platziere(Label2, art.label.links, 840, art.label.breite, 255);
    Label1 = new QLabel(QString::fromUtf8(art.label1), Frame1);
    platziere(Label1, art.label.links, 360, art.label.breite, 255);

    abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    abbruch->setToolTip(QStringLiteral("Vorgang abbrechen"));
    platziere(abbruch, 5040, 960, 1170, 435);
    setzeAbbruchknopf(abbruch);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setToolTip(QStringLiteral("Script fertigstellen"));
    platziere(ok, 5040, 240, 1170, 435);
    setzeStandardknopf(ok);

    setzeZeiger(Qt::CrossCursor, {taste1, taste2, ok, abbruch});
    setzeZeiger(art.feldzeiger, {text1, text2});
    setzeTabfolge({taste1, taste2, ok, abbruch, text1, text2});

    connect(taste1, &QPushButton::clicked, this, &Zweitastenfenster::taste1_Click);
    connect(taste2, &QPushButton::clicked, this, &Zweitastenfenster::taste2_Click);
    connect(ok, &QPushButton::clicked, this, &Zweitastenfenster::ok_Click);
    connect(abbruch, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });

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
    ok->setToolTip(qtext(c[4]));
    abbruch->setText(qtext(c[5]));
    abbruch->setToolTip(qtext(c[6]));
    setzeTitel(c[art_.zeileTitel]);
}

void Zweitastenfenster::taste1_Click() { tasteFangen(umgebung_, text1); }

void Zweitastenfenster::taste2_Click() { tasteFangen(umgebung_, text2); }

void Zweitastenfenster::ok_Click() {
    if (Scriptgenerator(umgebung_.plattform, umgebung_.zustand, {.leerzeile = true, .titelWennTasteFehlt = false},
                        {feldtext(text1), feldtext(text2)}, {art_.befehl1, art_.befehl2})) {
        leereTastenfeld(text1);
        leereTastenfeld(text2);
    }
}
