#pragma once
// The start window: the program's hub. Loading it is the program start.
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/fenster.h"

struct Fenstereintrag;
struct Umgebung;

class Startfenster : public Fenster {
public:
    explicit Startfenster(Umgebung& umgebung);

    // Puts the catalog texts on the controls; also called after a change of language.
    void Sprache();

    // The button of the window list that opens the window; none for a window without one.
    Knopf* knopf(std::type_index typ) const;
    template <class F>
    Knopf* knopf() const {
        return knopf(typeid(F));
    }

    Knopf* cmd_beenden;
    Menue* mnu_Datei;
    Menuepunkt* mnu_einstellungen;
    Menuepunkt* mnu_belegung;
    Menuepunkt* mnu_ueber;

    void cmd_beenden_Click();
    void mnu_einstellungen_Click();  // beside the settings window (einstellungen_fenster.cpp)

private:
    // The load step: the program start (programmstart.cpp).
    void Programmstart();
    // Unloads the windows of the list that `welche` picks, in the list's
    // order; false as soon as one stays open because the player kept it.
    bool schliesse(bool (*welche)(const Fenstereintrag&));

    Umgebung& umgebung_;
    // The window list's buttons, top to bottom.
    std::vector<std::pair<const Fenstereintrag*, Knopf*>> knoepfe_;
};
