#pragma once
// The settings window: the player's game (which names the keys: the original
// game with its German, English, French, Italian or Spanish table, or the
// open-source port) and the language. OK applies both at once, renews the
// start window's texts and rewrites the settings file.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/einstellungswahl.h"
#include "platform/fenster.h"

struct Umgebung;

class Einstellungsfenster : public Fenster {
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
    QRadioButton* opt_franzoesisch;
    QRadioButton* opt_italienisch;
    QRadioButton* opt_spanisch;
    QRadioButton* opt_port;
    QPushButton* cmd_ok;
    QPushButton* cmd_abbruch;

    void cmd_ok_Click();

private:
    Einstellungswahl gewaehlt() const;
    // The game options of Frame1, in the order of kSpielarten.
    std::array<QRadioButton*, kSpielarten.size()> spieloptionen() const;

    Umgebung& umgebung_;
};
