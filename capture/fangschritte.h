#pragma once
// The steps of a capture window over plain event data: the window only turns
// its key and mouse events into these calls and unloads when a step says so.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "grund/meldung.h"
#include "programm/programmzustand.h"
#include "programm/spielart.h"
#include "capture/tastennamen.h"

// Modifier masks of key events: added together, 0 when none is held.
inline constexpr int kMaskeUmschalt = 1;
inline constexpr int kMaskeStrg = 2;
inline constexpr int kMaskeAlt = 4;

// Mouse buttons as the mouse-up step counts them.
inline constexpr int kKnopfLinks = 1;
inline constexpr int kKnopfRechts = 2;
inline constexpr int kKnopfMitte = 4;
inline constexpr int kKnopfZurueck = 8;   // the side button nearer the player
inline constexpr int kKnopfVor = 16;      // the other side button

// Catalog lines of the capture window.
inline constexpr std::size_t kZeileFangtitel = 22;
inline constexpr std::size_t kZeileFanghinweis = 23;
inline constexpr std::size_t kZeileUnbekanntVorne = 58;
inline constexpr std::size_t kZeileUnbekanntHinten = 59;

// Which Enter key a key down belongs to, as far as the key itself tells.
enum class Entertaste { Keine, Haupt, Ziffernblock };

// One key of a key event.
struct Fangtaste {
    std::uint16_t scancode = 0;  // the physical key; 0 when the desktop did not tell
    int code = 0;                // the German layout's virtual-key code, as the warning shows it
    Tastensymbol symbol;         // what the desktop's layout puts on the key
};

// The name given at key down: "KP_ENTER" for the keypad Enter, "ENTER" for
// the main Enter and for any other keystroke that produces character 13.
std::optional<std::string_view> Entername(Entertaste taste, bool zeichen13);

// MOUSE1 to MOUSE5 for the left, right, middle and the two side buttons.
std::optional<std::string_view> Mausname(int knopf);

// MWHEELUP for a turn away from the player, MWHEELDOWN towards; none for none.
std::optional<std::string_view> Radname(int drehung);

// The warning for a key code without a name: catalog line 58, the code, line 59.
std::string Unbekannttext(const Programmzustand& zustand, int code);

// The modifier mask of a key up: the modifiers held, less the released key's own.
int loslassmaske(int code, int gehalten);

class Fangschritte {
public:
    Fangschritte(const Programmzustand& zustand, Meldungsgeber& melder, Spielart art);

    // Every step returns true when the window is to unload.
    void laden();
    // Esc ends the capture without a key; an Enter key is named here.
    bool tasteRunter(const Fangtaste& taste, Entertaste enter, bool zeichen13);
    bool zeichen(int code);
    // Only the release of a key pressed while the window was open counts.
    bool tasteHoch(const Fangtaste& taste, int maske);
    bool mausHoch(int knopf);
    bool rad(int drehung);
    // The capture ends without a key (Esc, or the window closed by the desktop).
    void abbrechen() { abgebrochen_ = true; }
    bool abgebrochen() const { return abgebrochen_; }
    // The key named so far; none before one is named, or when it has no name.
    const std::optional<std::string>& taste() const { return taste_; }

private:
    const Programmzustand& zustand_;
    Meldungsgeber& melder_;
    Spielart art_;
    std::vector<int> konsolentasten_;  // the port's console keys, by game key number
    std::set<int> gedrueckt_;  // keys pressed while the window was open and not released yet
    bool abgebrochen_ = false;
    std::optional<std::string> taste_;
};
