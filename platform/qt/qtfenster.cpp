/*
 * A window that is at once its own Fensterflaeche and its Fenster. The constructor links the two
 * halves to each other, and the helpers place Qt controls and size the client area in twips.
 */
#include "platform/qt/qtfenster.h"

#include <QVBoxLayout>

#include "platform/qt/qtfensterkern.h"

Qtfenster::Qtfenster(Plattform& plattform, const Fensterart& art)
    : Fensterflaeche(art, nullptr, false), Fenster(plattform, art, OhneKern{}) {
    setzeFenster(*this);
    setzeKern(std::make_unique<QtFensterkern>(static_cast<Fensterflaeche&>(*this)));
}

void Qtfenster::platziere(QWidget* control, int links, int oben, int breite, int hoehe) {
    control->setGeometry(px(links), px(oben), px(breite), px(hoehe));
}

void Qtfenster::setzeClientgroesse(int breite, int hoehe) { resize(px(breite), px(hoehe)); }

QWidget* Qtfenster::clientflaecheUnter(QMenuBar* menueleiste, int breite, int hoehe) {
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(px(breite), px(hoehe));
    // The layout on this window puts the menu bar above the fixed-size area and fixes the window
    // to their combined size.
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setMenuBar(menueleiste);
    anordnung->addWidget(flaeche);
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
    return flaeche;
}

void Qtfenster::setzeTabfolge(std::initializer_list<QWidget*> reihenfolge) {
    // Each adjacent pair is chained: {a, b, c} sets a to b, then b to c.
    for (auto vorher = reihenfolge.begin(), control = vorher + 1; control < reihenfolge.end(); ++vorher, ++control)
        setTabOrder(*vorher, *control);
    if (reihenfolge.size() != 0) (*reihenfolge.begin())->setFocus();
}

void Qtfenster::setzeZeiger(Qt::CursorShape zeiger, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setCursor(zeiger);
}
