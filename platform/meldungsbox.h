#pragma once
// A message box as Windows shows it: OK, or Yes and No in the language of the
// desktop's texts. A Yes/No box takes only an answer: Esc and its close box do
// nothing, where Qt would answer No.
#include <QMessageBox>
#include <string>

#include "grund/meldung.h"

class Meldungsbox : public QMessageBox {
    Q_OBJECT
public:
    // programmtitel is the caption of a box without a title of its own.
    Meldungsbox(const Meldung& meldung, const std::string& programmtitel);

    // IDOK, IDYES or IDNO after the box was answered.
    int antwort() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool janein_;
};
