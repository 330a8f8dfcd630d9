#pragma once
// The Qt desktop's text box: a QLineEdit, its limit a validator.
#include "platform/qt/qtfensterkern.h"
#include "platform/textfeld.h"

class QtTextfeldkern : public QtElementkern, public Textfeldkern {
public:
    explicit QtTextfeldkern(QWidget* eltern);

    Cp1252Umwandlung eingabe() const override;
    void begrenze(std::size_t zeichen, std::function<void()> zuLang) override;
};
