#pragma once
// The settings window: the player's game (which names the keys: the original
// game with its German, English, French, Italian or Spanish table, or the
// open-source port), the language and the game folder. OK applies them at
// once, makes a new game folder ready for the game, renews the start window's
// texts and rewrites the settings file; Abbruch and the close box keep
// everything and write nothing, not even into a newly chosen folder.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "programm/einstellungswahl.h"
#include "platform/qt/qtfenster.h"

struct Umgebung;

class Einstellungsfenster : public Qtfenster {
    Q_OBJECT
public:
    explicit Einstellungsfenster(Umgebung& umgebung);

    void Sprache();

    QGroupBox* Frame2;
    QRadioButton* opt_spr_deutsch;
    QRadioButton* opt_spr_englisch;
    QGroupBox* Frame1;
    QRadioButton* opt_deutsch;
    QRadioButton* opt_englisch;
    QGroupBox* Frame3;
    QLabel* lbl_spielordner;
    QPushButton* cmd_spielordner;
    QRadioButton* opt_franzoesisch;
    QRadioButton* opt_italienisch;
    QRadioButton* opt_spanisch;
    QRadioButton* opt_port;
    QPushButton* cmd_ok;
    QPushButton* cmd_abbruch;

    void cmd_spielordner_Click();
    void cmd_ok_Click();

    // The game folder that OK will keep.
    const std::string& spielpfad() const { return spielpfad_; }

private:
    Einstellungswahl gewaehlt() const;
    void zeigeSpielordner();
    // The game options of Frame1, in the order of kSpielarten.
    std::array<QRadioButton*, kSpielarten.size()> spieloptionen() const;
    void zeigeSpielart(Spielart art);

    Umgebung& umgebung_;
    std::string spielpfad_;
};
