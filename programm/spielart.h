#pragma once
// Which game the player runs, as far as it decides the names of keys: the
// original game with one of its five key tables (its language setting chooses
// one), or the open-source port, which names keys by the desktop's layout.
// The settings file keeps it as the in-game layout number; 0 and 1 are the
// German and the English table, as they always were.
#include <array>
#include <cstdint>
#include <optional>

enum class Spielart : std::int16_t {
    OriginalDeutsch = 0,
    OriginalEnglisch = 1,
    OriginalFranzoesisch = 2,
    OriginalItalienisch = 3,
    OriginalSpanisch = 4,
    Port = 5,
};

// In the order the settings window offers them.
inline constexpr std::array<Spielart, 6> kSpielarten = {Spielart::OriginalDeutsch,     Spielart::OriginalEnglisch,
                                                       Spielart::OriginalFranzoesisch, Spielart::OriginalItalienisch,
                                                       Spielart::OriginalSpanisch,     Spielart::Port};

// The kind a Tastatur value stands for: the German table for a number that
// names no kind, as the settings window has always read it.
inline Spielart spielartAus(std::int16_t tastatur) {
    return tastatur >= 0 && tastatur <= static_cast<std::int16_t>(Spielart::Port) ? static_cast<Spielart>(tastatur)
                                                                                 : Spielart::OriginalDeutsch;
}

inline std::int16_t tastaturwert(Spielart art) { return static_cast<std::int16_t>(art); }

// The original game's table for its language setting cl_language: 0 English,
// 1 French, 2 German, 3 Italian, 4 Spanish; none for any other value.
inline std::optional<Spielart> spielartAusSprache(int clLanguage) {
    switch (clLanguage) {
        case 0: return Spielart::OriginalEnglisch;
        case 1: return Spielart::OriginalFranzoesisch;
        case 2: return Spielart::OriginalDeutsch;
        case 3: return Spielart::OriginalItalienisch;
        case 4: return Spielart::OriginalSpanisch;
        default: return std::nullopt;
    }
}
