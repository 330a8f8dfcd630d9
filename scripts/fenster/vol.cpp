/*
 * Gives the louder/quieter window its layout, texts and commands as one Zweitastenart;
 * Zweitastenfenster builds everything from it and binds text1's key to kBefehlLauter and text2's
 * to kBefehlLeiser.
 */
#include "scripts/fenster/vol.h"

#include "scripts/scriptbefehle.h"

namespace {

// Namespace-scope and static, because Zweitastenfenster keeps only a reference to this value, so
// it must outlive every Vol.
const Zweitastenart kVol{
    .titel = "Lautst\xE4rke regeln im Spiel",
    .rahmen = "Taste f\xFCr ...",
    .label1 = "lauter",
    .label2 = "leiser",
    .breite = 6525,
    .hoehe = 1665,
    .label = {240, 855},
    .feld = {1080, 1815},
    .knopf = {3120, 1335},
    .feldzeiger = Mauszeiger::Verboten,
    .zeileTitel = 64,
    .zeileRahmen = 61,
    .zeileLabel1 = 62,
    .zeileLabel2 = 63,
    .befehl1 = kBefehlLauter,
    .befehl2 = kBefehlLeiser,
};

}  // namespace

Vol::Vol(Umgebung& umgebung) : Zweitastenfenster(umgebung, kVol) {}
