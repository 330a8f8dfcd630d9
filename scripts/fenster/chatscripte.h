#pragma once
// A typed chat line, to all players or to the team, on one key.
#include "scripts/fenster/eintastenfenster.h"

class Chatscripte : public Eintastenfenster {
public:
    explicit Chatscripte(Umgebung& umgebung);

    void Sprache();

    Beschriftung* Label1;
    Textfeld* text;
    Rahmen* Frame1;
    Optionsknopf* alle;
    Optionsknopf* team;

    void ok_Click() override;
};
