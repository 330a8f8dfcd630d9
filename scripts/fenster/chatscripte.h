#pragma once
// A typed chat line, to all players or to the team, on one key.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "scripts/fenster/eintastenfenster.h"

class Chatscripte : public Eintastenfenster {
    Q_OBJECT
public:
    explicit Chatscripte(Umgebung& umgebung);

    void Sprache();

    QLabel* Label1;
    QLineEdit* text;
    QGroupBox* Frame1;
    QRadioButton* alle;
    QRadioButton* team;

    void ok_Click() override;
};
