#pragma once
// The real desktop: Qt message boxes, modal and modeless windows, program end.
#include <QTranslator>
#include <memory>

#include "platform/plattform.h"
#include "platform/qt/qttastatur.h"

class QtPlattform : public Plattform {
public:
    explicit QtPlattform(Programmwerte werte) : werte_(std::move(werte)) {}

    int melde(const Meldung& meldung) override;
    std::unique_ptr<Fensterkern> fensterkern(Fenster& fenster) override;
    void zeigeModal(Fenster& fenster) override;
    void zeigeNichtmodal(Fenster& fenster) override;
    void entlade(Fenster& fenster) override;
    [[noreturn]] void beenden() override;
    // Loads Qt's own translation of that language; English needs none.
    void setzeSprache(std::string_view sprache) override;
    const Programmwerte& werte() const override { return werte_; }
    std::string tastaturlayout() const override;
    std::vector<Desktopzeichen> tastenzeichen() const override { return desktopTastenzeichen(); }

private:
    Programmwerte werte_;
    std::unique_ptr<QTranslator> uebersetzung_;
};
