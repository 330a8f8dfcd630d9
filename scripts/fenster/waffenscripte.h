#pragma once
// Weapon switching: cycle the primary weapons or the equipment, or draw and
// throw a grenade, on one key.
#include <QCheckBox>
#include <QRadioButton>

#include "scripts/fenster/eintastenfenster.h"

class Waffenscripte : public Eintastenfenster {
    Q_OBJECT
public:
    explicit Waffenscripte(Umgebung& umgebung);

    void Sprache();

    QRadioButton* opt_primaer;
    QCheckBox* chk_kurz;
    QRadioButton* opt_equip;
    QRadioButton* opt_granate;

    void ok_Click() override;
};
