/*
 * Maps a Meldung onto a QMessageBox with Windows-style buttons and turns the clicked button back
 * into IDOK, IDYES, IDNO or IDCANCEL. The constructor sets two flags from meldung.knoepfe, and
 * antwort, keyPressEvent and closeEvent all read them, so a Yes/No box ignores Esc and refuses to
 * close until a button is clicked.
 */
#include "platform/meldungsbox.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/qttext.h"

namespace {

QMessageBox::Icon qtSymbol(Symbol symbol) {
    switch (symbol) {
        case Symbol::Fehler: return QMessageBox::Critical;
        case Symbol::Frage: return QMessageBox::Question;
        case Symbol::Warnung: return QMessageBox::Warning;
        case Symbol::Information: return QMessageBox::Information;
        case Symbol::Keins: break;
    }
    // Symbol::Keins, and any value the switch does not name, gets no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

Meldungsbox::Meldungsbox(const Meldung& meldung, const std::string& programmtitel)
    : QMessageBox(qtSymbol(meldung.symbol), qtext(meldung.titel ? *meldung.titel : programmtitel),
                  qtext(meldung.text)),
      janein_(meldung.knoepfe == Knoepfe::JaNein), abbrechen_(meldung.knoepfe == Knoepfe::JaNeinAbbrechen) {
    // Plain text, so characters such as '<' in a message show as typed instead of being read as
    // markup.
    setTextFormat(Qt::PlainText);
    if (abbrechen_) {
        // Esc and the close box answer Cancel.
        setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        setDefaultButton(QMessageBox::Cancel);
        setEscapeButton(QMessageBox::Cancel);
    } else if (janein_) {
        setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        setDefaultButton(meldung.standard == Standardknopf::Zweiter ? QMessageBox::No : QMessageBox::Yes);
        // Removing the close button hint takes the title-bar close box away; CustomizeWindowHint
        // is what lets the removal take effect.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    } else {
        setStandardButtons(QMessageBox::Ok);
    }
}

int Meldungsbox::antwort() const {
    if (!janein_ && !abbrechen_) return IDOK;
    if (clickedButton() == button(QMessageBox::Yes)) return IDYES;
    if (clickedButton() == button(QMessageBox::No)) return IDNO;
    // Reached when neither Yes nor No was clicked: Cancel in a three-button box, otherwise No.
    return abbrechen_ ? IDCANCEL : IDNO;
}

void Meldungsbox::keyPressEvent(QKeyEvent* ereignis) {
    if (janein_ && ereignis->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(ereignis);
}

void Meldungsbox::closeEvent(QCloseEvent* ereignis) {
    if (janein_) {
        ereignis->ignore();
        return;
    }
    QMessageBox::closeEvent(ereignis);
}
