#pragma once
// The script windows with one key box: weapons, other scripts, chat and radio.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "scripts/fenster/scriptfenster.h"

class Eintastenfenster : public Scriptfenster {
    Q_OBJECT
public:
    QLabel* Label5 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* tastenbelegung = nullptr;

protected:
    using Scriptfenster::Scriptfenster;

    // The label "Tastenbelegung", the key box Text1 and its key button.
    void erzeugeTastenzeile(const Platz& label, const Platz& feld, const Platz& knopf);
};
