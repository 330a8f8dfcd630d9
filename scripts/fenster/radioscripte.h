#pragma once
// One of the game's voice messages on one key.
#include <QComboBox>

#include "scripts/fenster/eintastenfenster.h"

class Radioscripte : public Eintastenfenster {
public:
    explicit Radioscripte(Umgebung& umgebung);

    void Sprache();

    Beschriftung* Label1;
    // Still Qt's own, on the window's Qt surface, until the desktop
    // interface has a drop-down list.
    QComboBox* Auswahl;

    void ok_Click() override;
};
