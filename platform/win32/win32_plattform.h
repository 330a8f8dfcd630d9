#pragma once
// The real desktop on Windows: Win32 windows, message boxes in the catalog's
// language, modal and modeless shows, the program's end, the keyboard layout.
#include <string>

#include "platform/plattform.h"

class Win32Plattform : public Plattform {
public:
    explicit Win32Plattform(Programmwerte werte) : werte_(std::move(werte)) {}

    int melde(const Meldung& meldung) override;
    std::unique_ptr<Fensterkern> fensterkern(Fenster& fenster) override;
    // The other windows of the thread are disabled while the window is open;
    // the window that was active before gets the focus back.
    void zeigeModal(Fenster& fenster) override;
    void zeigeNichtmodal(Fenster& fenster) override;
    void entlade(Fenster& fenster) override;
    [[noreturn]] void beenden() override;
    // The program's message loop: runs until PostQuitMessage, whose code it returns.
    int laufe();
    // The message boxes' buttons speak it.
    void setzeSprache(std::string_view sprache) override { sprache_ = sprache; }
    const Programmwerte& werte() const override { return werte_; }
    // The active keyboard layout's identifier ("00000407").
    std::string tastaturlayout() const override;
    // The typing block's characters of the active layout, by scan code.
    std::vector<Desktopzeichen> tastenzeichen() const override;

private:
    Programmwerte werte_;
    std::string sprache_ = "en";
};
