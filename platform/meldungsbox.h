#pragma once
// A message box as Windows shows it: OK, Yes and No, or Yes, No and Cancel in the language of the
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

    // IDOK, IDYES, IDNO or IDCANCEL after the box was answered.
    int antwort() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool janein_;
    bool abbrechen_;  // Yes, No and Cancel
};
