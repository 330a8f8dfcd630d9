#pragma once
// The settings window: the player's game (which names the keys: the original
// game with its German, English, French, Italian or Spanish table, or the
// open-source port), the language and the game folder. OK applies them at
// once, makes a new game folder ready for the game, renews the start window's
// texts and rewrites the settings file; Abbruch and the close box keep
// everything and write nothing, not even into a newly chosen folder.
#include <array>
#include <string>

#include "platform/fenster.h"
#include "programm/einstellungswahl.h"

struct Umgebung;

class Einstellungsfenster : public Fenster {
public:
    explicit Einstellungsfenster(Umgebung& umgebung);

    void Sprache();

    Rahmen* Frame2;
    Optionsknopf* opt_spr_deutsch;
    Optionsknopf* opt_spr_englisch;
    Rahmen* Frame1;
    Optionsknopf* opt_deutsch;
    Optionsknopf* opt_englisch;
    Rahmen* Frame3;
    Beschriftung* lbl_spielordner;
    Knopf* cmd_spielordner;
    Optionsknopf* opt_franzoesisch;
    Optionsknopf* opt_italienisch;
    Optionsknopf* opt_spanisch;
    Optionsknopf* opt_port;
    Knopf* cmd_ok;
    Knopf* cmd_abbruch;

    void cmd_spielordner_Click();
    void cmd_ok_Click();

    // The game folder that OK will keep.
    const std::string& spielpfad() const { return spielpfad_; }

private:
    Einstellungswahl gewaehlt() const;
    void zeigeSpielordner();
    // The game options of Frame1, in the order of kSpielarten.
    std::array<Optionsknopf*, kSpielarten.size()> spieloptionen() const;
    void zeigeSpielart(Spielart art);

    Umgebung& umgebung_;
    std::string spielpfad_;
};
