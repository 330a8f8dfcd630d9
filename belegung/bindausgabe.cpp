#include "belegung/bindausgabe.h"

#include <algorithm>
#include <vector>

std::string Bindausgabe(const Belegungsstand& stand) {
    std::vector<const Bindeintrag*> binds;
    for (const Bindeintrag& e : stand.eintraege) binds.push_back(&e);
    std::sort(binds.begin(), binds.end(), [](const Bindeintrag* a, const Bindeintrag* b) { return a->name < b->name; });
    std::string text;
    for (const Bindeintrag* b : binds) {
        text += b->name;
        text += '\t';
        text += b->befehl;
        text += '\t';
        text += b->ort.datei + ":" + std::to_string(b->ort.zeile);
        text += '\t';
        text += b->eigen ? "own" : "player";
        text += '\n';
    }
    return text;
}
