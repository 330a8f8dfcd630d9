#pragma once
// Other scripts on one key: choose the respawn point, or toggle between
// crawling and walking.
#include <QRadioButton>

#include "scripts/fenster/eintastenfenster.h"

class Anderescripte : public Eintastenfenster {
    Q_OBJECT
public:
    explicit Anderescripte(Umgebung& umgebung);

    void Sprache();

    QRadioButton* opt_spawn;
    QRadioButton* opt_ducken;

    void ok_Click() override;
};
