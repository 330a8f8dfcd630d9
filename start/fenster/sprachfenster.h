#pragma once
// The first run's language window. Its texts are fixed: no catalog is loaded yet.
#include "platform/fenster.h"

struct Umgebung;

class Sprachfenster : public Fenster {
public:
    explicit Sprachfenster(Umgebung& umgebung);

    Rahmen* Frame1;
    Optionsknopf* opt_deutsch;
    Optionsknopf* opt_englisch;
    Knopf* cmd_ok;

protected:
    // Whichever option is selected names the catalog, also when the close box ends the window.
    void entladeschritt() override;

private:
    Umgebung& umgebung_;
};
