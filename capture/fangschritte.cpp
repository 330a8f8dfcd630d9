/*
 * Turns the capture window's input events into the game name of the captured key, kept in taste_.
 * laden clears it for each show. Esc at key down cancels, Enter is named at key down, and other
 * keys at their release, only when this capture saw them go down and no modifier is held. Mouse
 * buttons and the wheel are named at once.
 */
#include "capture/fangschritte.h"

#include "programm/zusatztexte.h"
#include "capture/tastencode.h"
#include "spiel/spielbelegung.h"

namespace {

constexpr int kZeichenTab = 9;
constexpr int kCodeEsc = 27;

// A key as the steps tell keys apart: its scan code, else its code.
int kennung(const Fangtaste& taste) { return taste.scancode ? taste.scancode : 0x10000 + taste.code; }

std::uint16_t scancode(const Fangtaste& taste) { return taste.scancode ? taste.scancode : scancodeAusCode(taste.code); }

}  // namespace

std::optional<std::string_view> Entername(Entertaste taste, bool zeichen13) {
    if (taste == Entertaste::Ziffernblock) return kNameKeypadEnter;
    // The keypad Enter is told apart by its key; the main name also serves when only character 13
    // shows an Enter.
    if (taste == Entertaste::Haupt || zeichen13) return kNameEnter;
    return std::nullopt;
}

std::optional<std::string_view> Mausname(int knopf) {
    switch (knopf) {
        case kKnopfLinks: return kNameMaus1;
        case kKnopfRechts: return kNameMaus2;
        case kKnopfMitte: return kNameMaus3;
        case kKnopfZurueck: return kNameMaus4;
        case kKnopfVor: return kNameMaus5;
        default: return std::nullopt;
    }
}

std::optional<std::string_view> Radname(int drehung) {
    if (drehung > 0) return kNameRadHoch;
    if (drehung < 0) return kNameRadRunter;
    return std::nullopt;
}

std::string Unbekannttext(const Programmzustand& zustand, int code) {
    return zustand.Catalog[kZeileUnbekanntVorne] + " " + std::to_string(code) + " " +
           zustand.Catalog[kZeileUnbekanntHinten];
}

// Codes 16, 17 and 18 clear kMaskeUmschalt, kMaskeStrg and kMaskeAlt from the held mask; any other
// code leaves the mask as it is.
int loslassmaske(int code, int gehalten) {
    switch (code) {
        case 16: return gehalten & ~kMaskeUmschalt;
        case 17: return gehalten & ~kMaskeStrg;
        case 18: return gehalten & ~kMaskeAlt;
        default: return gehalten;
    }
}

Fangschritte::Fangschritte(const Programmzustand& zustand, Meldungsgeber& melder, Spielart art)
    : zustand_(zustand), melder_(melder), art_(art) {}

void Fangschritte::laden() {
    // Each show starts without a key; only the port reads its console keys, from the config
    // without history.
    taste_.reset();
    // The port's console keys are a setting of the player's config.
    if (art_ == Spielart::Port)
        konsolentasten_ = Konsolentasten(Spielbelegunglesen(zustand_.Spielpfad, art_, Leseweise{.verlauf = false}));
}

bool Fangschritte::tasteRunter(const Fangtaste& taste, Entertaste enter, bool zeichen13) {
    // The game keeps Esc for its menu; here it leaves the capture.
    if (taste.scancode == kScancodeEsc || (!taste.scancode && taste.code == kCodeEsc)) {
        abbrechen();
        return true;
    }
    // Recorded before the Enter check, so that tasteHoch accepts this key's release; a false
    // return leaves a key other than Enter to be named at its release.
    gedrueckt_.insert(kennung(taste));
    const auto name = Entername(enter, zeichen13);
    if (!name) return false;
    taste_ = *name;
    return true;
}

bool Fangschritte::zeichen(int code) {
    if (code != kZeichenTab) return false;
    taste_ = kNameTab;
    melder_.melde({"Taste:" + std::to_string(code), std::nullopt, Symbol::Keins, Knoepfe::OK});
    melder_.melde({*taste_, std::nullopt, Symbol::Keins, Knoepfe::OK});
    return true;
}

bool Fangschritte::tasteHoch(const Fangtaste& taste, int maske) {
    // The release of a key pressed elsewhere, such as the Return that closed a message box.
    if (gedrueckt_.erase(kennung(taste)) == 0) return false;
    if (maske != 0) return false;
    const std::uint16_t physisch = scancode(taste);
    const auto name = Tastenname(art_, physisch, taste.symbol);
    // A console key is refused with a notice, and taste_ stays empty.
    if (Konsolentaste(art_, physisch, name.value_or(""), konsolentasten_)) {
        melder_.melde({zusatztext(Zusatztext::Konsolentaste, zustand_.Catalogdatei),
                       zusatztext(Zusatztext::KonsolentasteTitel, zustand_.Catalogdatei), Symbol::Information,
                       Knoepfe::OK});
        return false;
    }
    if (name) {
        taste_ = *name;
    } else {
        // An unknown key counts as handled (true) but leaves taste_ empty; only the title's case
        // differs by game.
        const std::string titel = art_ == Spielart::OriginalEnglisch ? "Unknown Key" : "Unknown key";
        melder_.melde({Unbekannttext(zustand_, taste.code), titel, Symbol::Warnung, Knoepfe::OK});
    }
    return true;
}

bool Fangschritte::mausHoch(int knopf) {
    const auto name = Mausname(knopf);
    // A button other than the five named ones returns false, as a zero wheel turn does below.
    if (!name) return false;
    taste_ = *name;
    return true;
}

bool Fangschritte::rad(int drehung) {
    const auto name = Radname(drehung);
    if (!name) return false;
    taste_ = *name;
    return true;
}
