#pragma once
// The desktop as a script for tests: every message box is recorded and answered
// from a queue (Scriptmelder), every modal window is handed to the next queued
// action (which drives it until it unloads), and ending the
// program throws ProgrammEnde so that the handler stops where the program would.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/plattform.h"
#include "platform/scriptmelder.h"

struct ProgrammEnde : std::runtime_error {
    ProgrammEnde() : std::runtime_error("program ended") {}
};

class SkriptPlattform : public Plattform {
public:
    explicit SkriptPlattform(Programmwerte werte = {}) : werte_(std::move(werte)) {}

    // Answers for the coming Yes/No boxes, in order. An OK box takes no answer.
    void antworte(std::initializer_list<int> antworten) { melder_.antworte(antworten); }
    // Actions for the coming modal windows, in order.
    void beiModal(std::function<void(Fenster&)> aktion);

    const std::vector<Meldung>& meldungen() const { return melder_.meldungen; }
    void vergiss() { melder_.meldungen.clear(); }
    std::size_t offeneAntworten() const { return melder_.offeneAntworten(); }
    std::size_t offeneAktionen() const { return aktionen_.size(); }
    int modalGezeigt() const { return modalGezeigt_; }

    int melde(const Meldung& meldung) override { return melder_.melde(meldung); }
    std::unique_ptr<Fensterkern> fensterkern(Fenster& fenster) override;
    void zeigeModal(Fenster& fenster) override;
    void zeigeNichtmodal(Fenster& fenster) override;
    void entlade(Fenster& fenster) override;
    [[noreturn]] void beenden() override;
    void setzeSprache(std::string_view sprache) override { sprache_ = sprache; }
    const std::string& sprache() const { return sprache_; }
    const Programmwerte& werte() const override { return werte_; }
    Programmwerte& werte() { return werte_; }
    // The scripted desktop has a German keyboard unless a test gives another layout.
    std::string tastaturlayout() const override { return tastaturlayout_; }
    void setzeTastaturlayout(std::string layout) { tastaturlayout_ = std::move(layout); }
    std::vector<Desktopzeichen> tastenzeichen() const override { return tastenzeichen_; }
    void setzeTastenzeichen(std::vector<Desktopzeichen> zeichen) { tastenzeichen_ = std::move(zeichen); }

private:
    Programmwerte werte_;
    std::string tastaturlayout_ = "de";
    std::vector<Desktopzeichen> tastenzeichen_;
    Scriptmelder melder_;
    std::deque<std::function<void(Fenster&)>> aktionen_;
    int modalGezeigt_ = 0;
    std::string sprache_;
};
