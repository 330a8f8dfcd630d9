#pragma once
// The script windows with one key box: weapons, other scripts, chat and radio.
#include "scripts/fenster/scriptfenster.h"

class Eintastenfenster : public Scriptfenster {
public:
    Beschriftung* Label5 = nullptr;
    Textfeld* Text1 = nullptr;
    Knopf* tastenbelegung = nullptr;

protected:
    using Scriptfenster::Scriptfenster;

    // The label "Tastenbelegung", the key box Text1 and its key button.
    void erzeugeTastenzeile(const Rechteck& label, const Rechteck& feld, const Rechteck& knopf);
};
