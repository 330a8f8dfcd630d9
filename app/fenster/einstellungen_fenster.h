#pragma once
// The settings window: in-game keyboard layout and language. OK applies both
// at once, renews the start window's texts and rewrites the settings file.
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
    QPushButton* cmd_ok;
    QPushButton* cmd_abbruch;

    void cmd_ok_Click();

private:
    Einstellungswahl gewaehlt() const;

    Umgebung& umgebung_;
};
