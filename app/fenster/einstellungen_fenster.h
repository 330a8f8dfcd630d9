#pragma once
// The settings window: in-game keyboard layout, language and the game folder.
// OK applies them at once, renews the start window's texts and rewrites the
// settings file; Abbruch keeps everything, the former game folder too.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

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
    QGroupBox* Frame3;
    QLabel* lbl_spielordner;
    QPushButton* cmd_spielordner;
    QPushButton* cmd_ok;
    QPushButton* cmd_abbruch;

    void cmd_spielordner_Click();
    void cmd_ok_Click();

    // The game folder that OK will keep.
    const std::string& spielpfad() const { return spielpfad_; }

private:
    Einstellungswahl gewaehlt() const;
    void zeigeSpielordner();

    Umgebung& umgebung_;
    std::string spielpfad_;
};
