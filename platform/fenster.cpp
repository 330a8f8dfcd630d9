#include "platform/fenster.h"

#include <QCloseEvent>
#include <cmath>


Fenster::Fenster(Plattform& plattform, Qt::WindowFlags flags) : QWidget(nullptr, flags), plattform_(plattform) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void Fenster::setzeTitel(std::string_view cp1252) { setWindowTitle(qtext(cp1252)); }

std::string Fenster::titel() const {
    return cp1252text(windowTitle()).bytes;
}

void Fenster::closeEvent(QCloseEvent* ereignis) {
    if (entladen_) {
        ereignis->accept();
        return;
    }
    entladen_ = true;
    entladeschritt();
    ereignis->accept();
    emit entladen();
}

int Fenster::px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void Fenster::platziere(QWidget* control, int links, int oben, int breite, int hoehe) {
    control->setGeometry(px(links), px(oben), px(breite), px(hoehe));
}

void Fenster::setzeClientgroesse(int breite, int hoehe) { resize(px(breite), px(hoehe)); }

QFont Fenster::windowsSchrift(const QString& familie, double punkte, bool fett) {
    QFont schrift;
    schrift.setFamilies({familie});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}
