#pragma once
// The steps of a capture window over plain event data: the window only turns
// its key and mouse events into these calls and unloads when a step says so.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "grund/meldung.h"
#include "app/programmzustand.h"

// Modifier masks of key events: added together, 0 when none is held.
inline constexpr int kMaskeUmschalt = 1;
inline constexpr int kMaskeStrg = 2;
inline constexpr int kMaskeAlt = 4;

// Mouse buttons as the mouse-up step counts them.
inline constexpr int kKnopfLinks = 1;
inline constexpr int kKnopfRechts = 2;
inline constexpr int kKnopfMitte = 4;

// Catalog lines of the capture window.
inline constexpr std::size_t kZeileFangtitel = 22;
inline constexpr std::size_t kZeileFanghinweis = 23;
inline constexpr std::size_t kZeileUnbekanntVorne = 58;
inline constexpr std::size_t kZeileUnbekanntHinten = 59;

// Which Enter key a key down belongs to, as far as the key itself tells.
enum class Entertaste { Keine, Haupt, Ziffernblock };

// The name given at key down: "KP_ENTER" for the keypad Enter, "ENTER" for
// the main Enter and for any other keystroke that produces character 13.
std::optional<std::string_view> Entername(Entertaste taste, bool zeichen13);

// "MOUSE1" for button 1, "MOUSE2" for button 2, none for any other.
std::optional<std::string_view> Mausname(int knopf);

// The warning for a key code without a name: catalog line 58, the code, line 59.
std::string Unbekannttext(const Programmzustand& zustand, int code);

// The modifier mask of a key up: the modifiers held, less the released key's own.
int loslassmaske(int code, int gehalten);

class Fangschritte {
public:
    // layout: 0 for taste_ger, 1 for taste_eng.
    Fangschritte(Programmzustand& zustand, Meldungsgeber& melder, std::int16_t layout);

    // Every step returns true when the window is to unload.
    void laden();
    bool tasteRunter(Entertaste taste, bool zeichen13);
    bool zeichen(int code);
    bool tasteHoch(int code, int maske);
    bool mausHoch(int knopf);

private:
    Programmzustand& zustand_;
    Meldungsgeber& melder_;
    std::int16_t layout_;
};
