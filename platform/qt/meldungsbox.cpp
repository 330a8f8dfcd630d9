/*
 * Builds a QMessageBox for a Meldung, with buttons chosen from knoepfe_, and after exec maps the
 * clicked button back to a Windows reply code. knoepfe_ is the only state; the constructor and
 * antwort both switch on it, with a case for each of the four button sets.
 */
#include "platform/qt/meldungsbox.h"

#include "platform/qt/qttext.h"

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
      knoepfe_(meldung.knoepfe) {
    setTextFormat(Qt::PlainText);
    // Esc presses the escape button, and so does the close box.
    switch (knoepfe_) {
        case Knoepfe::JaNeinAbbrechen:
            setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            setDefaultButton(QMessageBox::Cancel);
            setEscapeButton(QMessageBox::Cancel);
            break;
        // Save, Discard and Cancel are reported as IDYES, IDNO and IDCANCEL, so callers can handle
        // this box like a Yes/No/Cancel one.
        case Knoepfe::SpeichernVerwerfenAbbrechen:
            setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            setDefaultButton(QMessageBox::Save);
            setEscapeButton(QMessageBox::Cancel);
            break;
        case Knoepfe::JaNein:
            setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            setDefaultButton(meldung.standard == Standardknopf::Zweiter ? QMessageBox::No : QMessageBox::Yes);
            setEscapeButton(QMessageBox::No);
            // As on Windows a Yes/No box has no close box; Esc is its way out.
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
            break;
        case Knoepfe::OK: setStandardButtons(QMessageBox::Ok); break;
    }
}

int Meldungsbox::antwort() const {
    const QAbstractButton* geklickt = clickedButton();
    switch (knoepfe_) {
        case Knoepfe::OK: return IDOK;
        // Anything but Yes counts as No, Esc included, since it clicks the escape button No.
        case Knoepfe::JaNein: return geklickt == button(QMessageBox::Yes) ? IDYES : IDNO;
        case Knoepfe::JaNeinAbbrechen:
            if (geklickt == button(QMessageBox::Yes)) return IDYES;
            // Neither Yes nor No was clicked: the answer is Cancel.
            return geklickt == button(QMessageBox::No) ? IDNO : IDCANCEL;
        case Knoepfe::SpeichernVerwerfenAbbrechen:
            if (geklickt == button(QMessageBox::Save)) return IDYES;
            return geklickt == button(QMessageBox::Discard) ? IDNO : IDCANCEL;
    }
    // Reached only for a knoepfe_ value outside the named cases.
    return IDCANCEL;
}
