#include "scripts/fenster/namensscript.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/namenspruefung.h"
#include "scripts/namensscriptschreiben.h"

Namensscript::Namensscript(Umgebung& umgebung) : Scriptfenster(umgebung, kVeraenderbaresScriptfenster) {
    setWindowTitle(QStringLiteral("Namenswechselscript"));
    setzeClientgroesse(4950, 4455);

    for (std::size_t i = 0; i < namen_.size(); ++i) {
        namen_[i] = new QLineEdit(qtext(kNamenVorgabe[i]), this);
        namen_[i]->setCursor(Qt::IBeamCursor);
        platziere(namen_[i], 120, 120 + 480 * static_cast<int>(i), 3375, 285);
        begrenze(namen_[i], Feldart::Name, [this, i] { return Namensfeldname(static_cast<int>(i) + 1, umgebung_.zustand.Catalogdatei); });
    }
    name1 = namen_[0];
    name2 = namen_[1];
    name3 = namen_[2];
    name4 = namen_[3];
    name5 = namen_[4];
    for (std::size_t i = 0; i < optionen_.size(); ++i) {
        optionen_[i] = new QRadioButton(QStringLiteral("%1. Name").arg(i + 2), this);
        optionen_[i]->setCursor(Qt::CrossCursor);
        platziere(optionen_[i], 3720, 600 + 480 * static_cast<int>(i), 1095, 255);
        connect(optionen_[i], &QRadioButton::toggled, this, &Namensscript::namenfelderSchalten);
    }
    Option2 = optionen_[0];
    Option3 = optionen_[1];
    Option4 = optionen_[2];
    Option5 = optionen_[3];

    Frame1 = new QGroupBox(QString::fromUtf8("Taste für ..."), this);
    platziere(Frame1, 120, 2520, 4695, 1335);
    Label1 = new QLabel(QStringLiteral("Wechsel"), Frame1);
    platziere(Label1, 240, 360, 735, 255);
    wechsel = erzeugeTastenfeld(Frame1, {1080, 360, 1815, 285});
    taste1 = erzeugeTastenknopf(QString::fromUtf8("Taste wählen"), Frame1, {3000, 360, 1455, 255}, wechsel);
    Label2 = new QLabel(QString::fromUtf8("ausführen"), Frame1);
    platziere(Label2, 240, 840, 735, 255);
    ausfuehren = erzeugeTastenfeld(Frame1, {1080, 840, 1815, 285});
    taste2 = erzeugeTastenknopf(QString::fromUtf8("Taste wählen"), Frame1, {3000, 840, 1455, 255}, ausfuehren);
    const QString feldTipp = QString::fromUtf8("aktuell gewählte Taste");
    const QString knopfTipp = QString::fromUtf8("Drücken, um Tastenauswahlfenster zu öffnen");
    for (QLineEdit* feld : {wechsel, ausfuehren}) feld->setToolTip(feldTipp);
    for (QPushButton* knopf : {taste1, taste2}) knopf->setToolTip(knopfTipp);
    // Neither button is pressed by Enter or Esc here.
    erzeugeKnoepfe({240, 3960, 2055, 375}, {}, {2640, 3960, 2055, 375}, QStringLiteral("Abbrechen"), {}, false);

    setzeZeiger(Qt::IBeamCursor, {wechsel, ausfuehren});
    setzeZeiger(Qt::CrossCursor, {taste1, taste2, ok, abbruch});
    setzeTabfolge({Option2, Option3, Option4, Option5, name1, name2, name3, name4, name5, taste1, taste2, ok, abbruch,
                   wechsel, ausfuehren});

    Option2->setChecked(true);
    namenfelderSchalten();

    Sprache();
}

void Namensscript::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    taste1->setText(qtext(c[9]));
    taste2->setText(qtext(c[9]));
    Frame1->setTitle(qtext(c[61]));
    Label1->setText(qtext(c[68]));
    Label2->setText(qtext(c[69]));
    beschrifteKnoepfe();
    setzeTitel(c[70]);
}

int Namensscript::anzahl() const {
    for (std::size_t i = 0; i < optionen_.size(); ++i)
        if (optionen_[i]->isChecked()) return static_cast<int>(i) + 2;
    return 2;
}

// Only the boxes up to the chosen number take names; their texts stay.
void Namensscript::namenfelderSchalten() {
    for (std::size_t i = 2; i < namen_.size(); ++i) namen_[i]->setEnabled(static_cast<int>(i) < anzahl());
}

void Namensscript::ok_Click() {
    const int n = anzahl();
    std::array<Eingabe, 5> namen;
    for (std::size_t i = 0; i < namen.size(); ++i) namen[i] = feldtext(namen_[i]);
    const Tasteneingabe wechselTaste = tasteneingabe(wechsel);
    const Tasteneingabe ausfuehrenTaste = tasteneingabe(ausfuehren);
    if (const auto warnung = Namenspruefung(n, namen, wechselTaste.text, ausfuehrenTaste.text)) {
        umgebung_.plattform.melde(Namenswarnungsmeldung(*warnung, umgebung_.zustand));
        return;
    }
    const auto zeilen = Namensscriptschreiben(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, n,
                                              namen, wechselTaste, ausfuehrenTaste);
    for (std::size_t i = 0; i < namen.size(); ++i) setzeFeldtext(namen_[i], namen[i]);
    if (zeilen) {
        leereTastenfeld(wechsel);
        leereTastenfeld(ausfuehren);
        zeigeGeschrieben(*zeilen);
    }
}
