#pragma once
// Other scripts on one key: choose the respawn point, or toggle between
// crawling and walking.
#include "scripts/fenster/eintastenfenster.h"

class Anderescripte : public Eintastenfenster {
public:
    explicit Anderescripte(Umgebung& umgebung);

    void Sprache();

    Optionsknopf* opt_spawn;
    Optionsknopf* opt_ducken;

    void ok_Click() override;
};
