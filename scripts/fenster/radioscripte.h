#pragma once
// One of the game's voice messages on one key.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fenster.h"

struct Umgebung;

class Radioscripte : public Fenster {
    Q_OBJECT
public:
    explicit Radioscripte(Umgebung& umgebung);

    void Sprache();

    QLabel* Label1;
    QComboBox* Auswahl;
    QLabel* Label5;
    QLineEdit* Text1;
    QPushButton* tastenbelegung;
    QPushButton* ok;
    QPushButton* abbruch;

    void tastenbelegung_Click();
    void ok_Click();

private:
    Umgebung& umgebung_;
};
