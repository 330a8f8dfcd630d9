#pragma once
// One of the game's voice messages on one key.
#include <QComboBox>
#include <QLabel>

#include "scripts/fenster/eintastenfenster.h"

class Radioscripte : public Eintastenfenster {
    Q_OBJECT
public:
    explicit Radioscripte(Umgebung& umgebung);

    void Sprache();

    QLabel* Label1;
    QComboBox* Auswahl;

    void ok_Click() override;
};
