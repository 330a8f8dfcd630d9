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
    return QMessageBox::NoIcon;
}

}  // namespace

Meldungsbox::Meldungsbox(const Meldung& meldung, const std::string& programmtitel)
    : QMessageBox(qtSymbol(meldung.symbol), qtext(meldung.titel ? *meldung.titel : programmtitel),
                  qtext(meldung.text)),
      janein_(meldung.knoepfe == Knoepfe::JaNein) {
    setTextFormat(Qt::PlainText);
    if (janein_) {
        setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        setDefaultButton(meldung.standard == Standardknopf::Zweiter ? QMessageBox::No : QMessageBox::Yes);
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    } else {
        setStandardButtons(QMessageBox::Ok);
    }
}

int Meldungsbox::antwort() const {
    if (!janein_) return IDOK;
    return clickedButton() == button(QMessageBox::Yes) ? IDYES : IDNO;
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
