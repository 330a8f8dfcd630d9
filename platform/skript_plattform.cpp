#include "platform/skript_plattform.h"

#include <QPointer>

#include "platform/fenster.h"
#include "platform/fokusrueckgabe.h"

void SkriptPlattform::antworte(std::initializer_list<int> antworten) {
    antworten_.insert(antworten_.end(), antworten);
}

void SkriptPlattform::beiModal(std::function<void(Fenster&)> aktion) { aktionen_.push_back(std::move(aktion)); }

int SkriptPlattform::melde(const Meldung& meldung) {
    meldungen_.push_back(meldung);
    if (meldung.knoepfe == Knoepfe::OK) return IDOK;
    if (antworten_.empty()) throw std::logic_error("Yes/No box without a scripted answer: " + meldung.text);
    const int antwort = antworten_.front();
    antworten_.pop_front();
    return antwort;
}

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
