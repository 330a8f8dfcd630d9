#pragma once
// The name change: two to five names, a key that cycles through them in the
// game's console and a key that takes the name offered.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/fenster.h"

struct Umgebung;

class Namensscript : public Fenster {
    Q_OBJECT
public:
    explicit Namensscript(Umgebung& umgebung);

    void Sprache();

    QLineEdit* name1;
    QLineEdit* name2;
    QLineEdit* name3;
    QLineEdit* name4;
    QLineEdit* name5;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* wechsel;
    QPushButton* taste1;
    QLabel* Label2;
    QLineEdit* ausfuehren;
    QPushButton* taste2;
    QPushButton* ok;
    QPushButton* abbruch;

    void taste1_Click();
    void taste2_Click();
    void ok_Click();

private:
    int anzahl() const;  // the number of names chosen, 2 to 5
    void namenfelderSchalten();

    Umgebung& umgebung_;
    std::array<QLineEdit*, 5> namen_;
    std::array<QRadioButton*, 4> optionen_;
};
