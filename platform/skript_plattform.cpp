#include "platform/skript_plattform.h"

#include <QPointer>

#include "platform/fenster.h"
#include "platform/fokusrueckgabe.h"

void SkriptPlattform::beiModal(std::function<void(Fenster&)> aktion) { aktionen_.push_back(std::move(aktion)); }

void SkriptPlattform::zeigeModal(Fenster& fenster) {
    ++modalGezeigt_;
    if (aktionen_.empty()) throw std::logic_error("modal window without a scripted action");
    auto aktion = std::move(aktionen_.front());
    aktionen_.pop_front();
    const Fokusrueckgabe rueckgabe;
    QPointer<Fenster> wache(&fenster);
    bool entladen = false;
    struct Trennung {
        QMetaObject::Connection verbindung;
        ~Trennung() { QObject::disconnect(verbindung); }
    } trennung{QObject::connect(&fenster, &Fenster::entladen, [&entladen] { entladen = true; })};
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    aktion(fenster);
    if (!entladen) {
        if (wache) fenster.close();
        throw std::logic_error("the scripted action left the modal window open");
    }
}

void SkriptPlattform::zeigeNichtmodal(Fenster& fenster) { fenster.show(); }

void SkriptPlattform::entlade(Fenster& fenster) { fenster.close(); }

void SkriptPlattform::beenden() { throw ProgrammEnde(); }
