#pragma once
// The first run's language window. Its texts are fixed: no catalog is loaded yet.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/fenster.h"

struct Umgebung;

class Sprachfenster : public Fenster {
    Q_OBJECT
public:
    explicit Sprachfenster(Umgebung& umgebung);

    QGroupBox* Frame1;
    QRadioButton* opt_deutsch;
    QRadioButton* opt_englisch;
    QPushButton* cmd_ok;

protected:
    // Whichever option is selected names the catalog, also when the close box ends the window.
    void entladeschritt() override;

private:
    Umgebung& umgebung_;
};
