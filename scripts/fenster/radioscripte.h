#pragma once
// One of the game's voice messages on one key.
#include "scripts/fenster/eintastenfenster.h"

class Radioscripte : public Eintastenfenster {
public:
    explicit Radioscripte(Umgebung& umgebung);

    void Sprache();

    Beschriftung* Label1;
    Auswahlliste* Auswahl;

    void ok_Click() override;
};
