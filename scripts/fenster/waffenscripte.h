#pragma once
// Weapon switching: cycle the primary weapons or the equipment, or draw and
// throw a grenade, on one key.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/fenster.h"

struct Umgebung;

class Waffenscripte : public Fenster {
    Q_OBJECT
public:
    explicit Waffenscripte(Umgebung& umgebung);

    void Sprache();

    QRadioButton* opt_primaer;
    QCheckBox* chk_kurz;
    QRadioButton* opt_equip;
    QRadioButton* opt_granate;
    QLabel* Label5;
    QLineEdit* Text1;
    QPushButton* tastenbelegung;
    QPushButton* ok;
    QPushButton* abbruch;

    void tastenbelegung_Click();
    void ok_Click();

private:
    Umgebung& umgebung_;
};
