#include "scripts/fenster/eintastenfenster.h"

void Eintastenfenster::erzeugeTastenzeile(const Platz& label, const Platz& feld, const Platz& knopf) {
    Label5 = new QLabel(QStringLiteral("Tastenbelegung"), this);
    platziere(Label5, label);
    Text1 = erzeugeTastenfeld(this, feld);
    tastenbelegung = erzeugeTastenknopf(QStringLiteral("Taste fangen"), this, knopf, Text1);
}
