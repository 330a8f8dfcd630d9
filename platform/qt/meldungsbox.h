#pragma once
// A message box as Windows shows it: OK, Yes and No, Yes, No and Cancel, or
// Save, Discard and Cancel, in the language of the desktop's texts. Esc
// answers a question as a Linux desktop does: No, or Cancel where there is one.
#include <QMessageBox>
#include <string>

#include "grund/meldung.h"

class Meldungsbox : public QMessageBox {
    Q_OBJECT
public:
    // programmtitel is the caption of a box without a title of its own.
    Meldungsbox(const Meldung& meldung, const std::string& programmtitel);

    // IDOK, IDYES, IDNO or IDCANCEL after the box was answered.
    int antwort() const;

private:
    Knoepfe knoepfe_;
};
