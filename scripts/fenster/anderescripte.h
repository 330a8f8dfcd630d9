#pragma once
// Other scripts on one key: choose the respawn point, or toggle between
// crawling and walking.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/fenster.h"

struct Umgebung;

class Anderescripte : public Fenster {
    Q_OBJECT
public:
    explicit Anderescripte(Umgebung& umgebung);

    void Sprache();

    QRadioButton* opt_spawn;
    QRadioButton* opt_ducken;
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
