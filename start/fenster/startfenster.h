#pragma once
// The start window: the program's hub. Loading it is the program start.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/qt/qtfenster.h"

struct Fenstereintrag;
struct Umgebung;

class Startfenster : public Qtfenster {
    Q_OBJECT
public:
    explicit Startfenster(Umgebung& umgebung);

    // Puts the catalog texts on the controls; also called after a change of language.
    void Sprache();

    // The button of the window list that opens the window; none for a window without one.
    QPushButton* knopf(std::type_index typ) const;
    template <class F>
    QPushButton* knopf() const {
        return knopf(typeid(F));
    }

    QPushButton* cmd_beenden;
    QMenuBar* menueleiste;
    QMenu* mnu_Datei;
    QAction* mnu_einstellungen;
    QAction* mnu_ueber;
    QAction* mnu_belegung;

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
    std::vector<std::pair<const Fenstereintrag*, QPushButton*>> knoepfe_;
};
