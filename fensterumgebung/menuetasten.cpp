/*
 * Gives the menu bar's entries, and then each menu's items, access keys. Each group is chosen
 * separately from its captions with former marks stripped.
 */
#include "fensterumgebung/menuetasten.h"

#include <string>
#include <vector>

#include "platform/fenster.h"

namespace {

template <class Eintrag>
void markiere(const std::vector<Eintrag*>& eintraege) {
    std::vector<std::string> texte;
    for (const Eintrag* eintrag : eintraege) texte.push_back(ohneZugriffsmarke(eintrag->text()));
    const std::vector<std::string> markiert = mitZugriffstasten(texte);
    for (std::size_t i = 0; i < eintraege.size(); ++i) eintraege[i]->setzeText(markiert[i]);
}

}  // namespace

void setzeZugriffstasten(const Fenster& fenster) {
    markiere(fenster.menueleiste());
    // Only entries that are menus have items of their own to mark.
    for (const Menueeintrag* eintrag : fenster.menueleiste())
        if (const auto* menue = dynamic_cast<const Menue*>(eintrag)) markiere(menue->punkte());
}
