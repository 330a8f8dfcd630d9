#pragma once
// The name change: two to five names, a key that cycles through them in the
// game's console and a key that takes the name offered.
#include <array>

#include "scripts/fenster/scriptfenster.h"

class Namensscript : public Scriptfenster {
public:
    explicit Namensscript(Umgebung& umgebung);

    void Sprache();

    Textfeld* name1;
    Textfeld* name2;
    Textfeld* name3;
    Textfeld* name4;
    Textfeld* name5;
    Optionsknopf* Option2;
    Optionsknopf* Option3;
    Optionsknopf* Option4;
    Optionsknopf* Option5;
    Rahmen* Frame1;
    Beschriftung* Label1;
    Textfeld* wechsel;
    Knopf* taste1;
    Beschriftung* Label2;
    Textfeld* ausfuehren;
    Knopf* taste2;

    void ok_Click() override;

private:
    int anzahl() const;  // the number of names chosen, 2 to 5
    void namenfelderSchalten();

    std::array<Textfeld*, 5> namen_;
    std::array<Optionsknopf*, 4> optionen_;
};
