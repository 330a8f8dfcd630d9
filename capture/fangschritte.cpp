#include "capture/fangschritte.h"

#include "capture/tastennamen.h"

namespace {

constexpr int kZeichenTab = 9;

}  // namespace

std::optional<std::string_view> Entername(Entertaste taste, bool zeichen13) {
    if (taste == Entertaste::Ziffernblock) return kNameKeypadEnter;
    if (taste == Entertaste::Haupt || zeichen13) return kNameEnter;
    return std::nullopt;
}

std::optional<std::string_view> Mausname(int knopf) {
    if (knopf == kKnopfLinks) return kNameMaus1;
    if (knopf == kKnopfRechts) return kNameMaus2;
    return std::nullopt;
}

std::string Unbekannttext(const Programmzustand& zustand, int code) {
    return zustand.Catalog[kZeileUnbekanntVorne] + " " + std::to_string(code) + " " +
           zustand.Catalog[kZeileUnbekanntHinten];
}

int loslassmaske(int code, int gehalten) {
    switch (code) {
        case 16: return gehalten & ~kMaskeUmschalt;
        case 17: return gehalten & ~kMaskeStrg;
        case 18: return gehalten & ~kMaskeAlt;
        default: return gehalten;
    }
}

Fangschritte::Fangschritte(Programmzustand& zustand, Meldungsgeber& melder, std::int16_t layout)
    : zustand_(zustand), melder_(melder), layout_(layout) {}

void Fangschritte::laden() { zustand_.Taste = kNichts; }

bool Fangschritte::tasteRunter(Entertaste taste, bool zeichen13) {
    const auto name = Entername(taste, zeichen13);
    if (!name) return false;
    zustand_.Taste = *name;
    return true;
}

bool Fangschritte::zeichen(int code) {
    if (code != kZeichenTab) return false;
    zustand_.Taste = kNameTab;
    melder_.melde({"Taste:" + std::to_string(code), std::nullopt, Symbol::Keins, Knoepfe::OK});
    melder_.melde({zustand_.Taste, std::nullopt, Symbol::Keins, Knoepfe::OK});
    return true;
}

bool Fangschritte::tasteHoch(int code, int maske) {
    if (maske != 0) return false;
    if (const auto name = Tastenname(layout_, code)) {
        zustand_.Taste = *name;
    } else {
        const std::string titel = layout_ == kLayoutEnglisch ? "Unknown Key" : "Unknown key";
        melder_.melde({Unbekannttext(zustand_, code), titel, Symbol::Warnung, Knoepfe::OK});
    }
    return true;
}

bool Fangschritte::mausHoch(int knopf) {
    const auto name = Mausname(knopf);
    if (!name) return false;
    zustand_.Taste = *name;
    return true;
}
