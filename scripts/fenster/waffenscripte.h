#pragma once
// Weapon switching: cycle the primary weapons or the equipment, or draw and
// throw a grenade, on one key.
#include "scripts/fenster/eintastenfenster.h"

class Waffenscripte : public Eintastenfenster {
public:
    explicit Waffenscripte(Umgebung& umgebung);

    void Sprache();

    Optionsknopf* opt_primaer;
    Kontrollkaestchen* chk_kurz;
    Optionsknopf* opt_equip;
    Optionsknopf* opt_granate;

    void ok_Click() override;
};
