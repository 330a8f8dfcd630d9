#pragma once
// A typed chat line, to all players or to the team, on one key.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/fenster.h"

struct Umgebung;

class Chatscripte : public Fenster {
    Q_OBJECT
public:
    explicit Chatscripte(Umgebung& umgebung);

    void Sprache();

    QLabel* Label1;
    QLineEdit* text;
    QLabel* Label5;
    QLineEdit* Text1;
    QPushButton* tastenbelegung;
    QGroupBox* Frame1;
    QRadioButton* alle;
    QRadioButton* team;
    QPushButton* ok;
    QPushButton* abbruch;

    void tastenbelegung_Click();
    void ok_Click();

private:
    Umgebung& umgebung_;
};
