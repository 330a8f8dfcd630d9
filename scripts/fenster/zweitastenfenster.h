#pragma once
// The windows that bind a pair of keys in one generation: the soldier and
// weapon type, and louder and quieter. They differ only in the values of
// Zweitastenart.
#include <cstddef>

#include "scripts/fenster/scriptfenster.h"

struct Zweitastenart {
    struct Spalte {
        int links;
        int breite;
    };
    const char* titel;  // design-time texts, Windows-1252
    const char* rahmen;
    const char* label1;
    const char* label2;
    int breite, hoehe;  // client area, twips
    Spalte label, feld, knopf;  // inside the frame
    Mauszeiger feldzeiger;
    // Catalog lines of the caption, the frame and the two labels.
    std::size_t zeileTitel, zeileRahmen, zeileLabel1, zeileLabel2;
    const char* befehl1;  // bound to the key in text1
    const char* befehl2;  // bound to the key in text2
};

class Zweitastenfenster : public Scriptfenster {
public:
    void Sprache();

    Rahmen* Frame1;
    Knopf* taste2;
    Knopf* taste1;
    Textfeld* text2;
    Textfeld* text1;
    Beschriftung* Label2;
    Beschriftung* Label1;

    void ok_Click() override;

protected:
    Zweitastenfenster(Umgebung& umgebung, const Zweitastenart& art);

private:
    const Zweitastenart& art_;
};
