#pragma once
// The name change: two to five names, a key that cycles through them in the
// game's console and a key that takes the name offered.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "scripts/fenster/scriptfenster.h"

class Namensscript : public Scriptfenster {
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

    void ok_Click() override;

private:
    int anzahl() const;  // the number of names chosen, 2 to 5
    void namenfelderSchalten();

    std::array<QLineEdit*, 5> namen_;
    std::array<QRadioButton*, 4> optionen_;
};
