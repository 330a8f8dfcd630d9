/*
 * Creates the shared key row and stores its three controls in the members the subclasses use.
 */
#include "scripts/fenster/eintastenfenster.h"

void Eintastenfenster::erzeugeTastenzeile(const Rechteck& label, const Rechteck& feld, const Rechteck& knopf) {
    Label5 = &beschriftung("Tastenbelegung", label);
    Text1 = erzeugeTastenfeld(feld);
    tastenbelegung = erzeugeTastenknopf("Taste fangen", knopf, Text1);
}
