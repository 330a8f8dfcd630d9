/*
 * Picks a kern for each kind of control. Text fields, selection lists, drawing surfaces and tables
 * get kerns of their own, and any other kind gets the generic QtElementkern.
 */
#include "platform/qt/qtauswahlliste.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/qt/qttextfeld.h"

std::unique_ptr<QtElementkern> neuesQtElement(Elementart art, QWidget* eltern) {
    switch (art) {
        case Elementart::Textfeld: return std::make_unique<QtTextfeldkern>(eltern);
        case Elementart::Auswahlliste: return std::make_unique<QtAuswahlliste>(eltern);
        case Elementart::Zeichenflaeche: return neueQtZeichenflaeche(eltern);
        case Elementart::Tabelle: return neueQtTabelle(eltern);
        default: return std::make_unique<QtElementkern>(art, eltern);
    }
}
