/*
 * Wraps a non-editable QComboBox. Changes made by the program run inside vomProgramm, which sets
 * vomProgramm_ so the currentIndexChanged handler skips auswahl_; only the player's choices reach
 * the handler.
 */
#include "platform/qt/qtauswahlliste.h"

#include <utility>

#include "platform/qt/qttext.h"

QtAuswahlliste::QtAuswahlliste(QWidget* eltern) : QtElementkern(Elementart::Auswahlliste, eltern) {
    liste().setEditable(false);
    QObject::connect(&liste(), &QComboBox::currentIndexChanged, widget(), [this] {
        if (!vomProgramm_ && auswahl_) auswahl_();
    });
}

template <class Aenderung>
void QtAuswahlliste::vomProgramm(Aenderung aenderung) {
    // Restores the previous flag rather than false, so nested calls stay silent.
    const bool vorher = std::exchange(vomProgramm_, true);
    aenderung();
    vomProgramm_ = vorher;
}

// Text that is not in the list makes findText return -1, which clears the selection.
void QtAuswahlliste::setzeText(std::string_view cp1252) { setzeAuswahl(liste().findText(qtext(cp1252))); }

std::string QtAuswahlliste::text() const { return cp1252text(liste().currentText()).bytes; }

void QtAuswahlliste::fuegeHinzu(std::string_view cp1252) {
    // Qt selects the first entry of an empty list; Windows selects none.
    vomProgramm([&] {
        const int auswahl = liste().currentIndex();
        liste().addItem(qtext(cp1252));
        liste().setCurrentIndex(auswahl);
    });
}

void QtAuswahlliste::leere() {
    vomProgramm([&] { liste().clear(); });
}

std::string QtAuswahlliste::eintrag(int index) const { return cp1252text(liste().itemText(index)).bytes; }

void QtAuswahlliste::setzeAuswahl(int index) {
    // An index out of range, such as 5 in a three-item list, becomes -1: no selection.
    vomProgramm([&] { liste().setCurrentIndex(index >= 0 && index < liste().count() ? index : -1); });
}
