/*
 * Configures the shared two-key window with its sizes, its zeile fields 32 to 35 and the class and
 * weapon commands; Zweitastenfenster builds and runs everything from this description.
 */
#include "scripts/fenster/character.h"

#include "scripts/scriptbefehle.h"

namespace {

const Zweitastenart kCharacter{
    .titel = "Neuen Soldaten- und Waffentyp w\xE4hlen",
    .rahmen = "Taste f\xFCr Wahl des ...",
    .label1 = "Soldatentyps",
    .label2 = "Waffentyps",
    .breite = 6390,
    .hoehe = 1605,
    .label = {120, 1215},
    .feld = {1440, 1575},
    .knopf = {3120, 1455},
    .feldzeiger = Mauszeiger::Textcursor,
    .zeileTitel = 32,
    .zeileRahmen = 33,
    .zeileLabel1 = 34,
    .zeileLabel2 = 35,
    .befehl1 = kBefehlKlasse,
    .befehl2 = kBefehlWaffe,
};

}  // namespace

Character::Character(Umgebung& umgebung) : Zweitastenfenster(umgebung, kCharacter) {}
