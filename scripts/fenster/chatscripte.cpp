#include "scripts/fenster/chatscripte.h"

#include "fensterumgebung/umgebung.h"
#include "scripts/chatgenerator.h"
#include "scripts/scriptmeldungen.h"

Chatscripte::Chatscripte(Umgebung& umgebung) : Eintastenfenster(umgebung, festesScriptfenster(2160, 330)) {
    setWindowTitle(QStringLiteral("Chatscripte generieren"));
    setzeClientgroesse(6825, 1860);

    Label1 = new QLabel(QStringLiteral("Chatzeile"), this);
    platziere(Label1, 210, 105, 2430, 225);
    text = new QLineEdit(this);
    text->setToolTip(
        QStringLiteral("Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen."));
    text->setCursor(Qt::IBeamCursor);
    platziere(text, 105, 420, 6630, 330);
    begrenze(text, Feldart::Text, [this] { return umgebung_.zustand.Catalog[kChatzeileLabel]; });
    erzeugeTastenzeile({240, 855, 1215, 255}, {1560, 840, 1815, 285}, {3480, 855, 1455, 255});
    Frame1 = new QGroupBox(QStringLiteral("Nachricht geht an"), this);
    Frame1->setToolTip(QStringLiteral(
        "Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?"));
    platziere(Frame1, 5040, 840, 1590, 930);
    alle = new QRadioButton(QStringLiteral("Alle"), Frame1);
    alle->setChecked(true);
    platziere(alle, 360, 240, 855, 330);
    team = new QRadioButton(QStringLiteral("Team"), Frame1);
    platziere(team, 360, 480, 855, 330);
    erzeugeKnoepfe({240, 1320, 2115, 420}, QStringLiteral("Script fertigstellen"), {2640, 1320, 2115, 420},
                   QStringLiteral("Abbruch"), {});

    setzeZeiger(Qt::CrossCursor, {tastenbelegung, alle, team, ok, abbruch});
    setzeTabfolge({text, tastenbelegung, alle, team, ok, abbruch, Text1});

    Sprache();
}

void Chatscripte::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    Label1->setText(qtext(c[76]));
    Label5->setText(qtext(c[31]));
    tastenbelegung->setText(qtext(c[9]));
    tastenbelegung->setToolTip(qtext(c[11]));
    setzeTitel(c[75]);
    beschrifteKnoepfe();
    Frame1->setTitle(qtext(c[77]));
    alle->setText(qtext(c[78]));
    team->setText(qtext(c[79]));
}

void Chatscripte::ok_Click() {
    Eingabe chatzeile = feldtext(text);
    const auto zeilen = Chatgenerator(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, chatzeile,
                                      alle->isChecked(), tasteneingabe(Text1));
    setzeFeldtext(text, chatzeile);
    if (zeilen) {
        leereTastenfeld(Text1);
        zeigeGeschrieben(*zeilen);
    }
}
