#pragma once
// The unload step of both capture windows: when the game will have the key just
// captured bound at its start, the player sees the command that binds it (and
// its file, when a file that runs after wolfconfig_mp.cfg binds it, whose bind
// wins) and decides whether to keep the key. No captures again.
#include <optional>
#include <string>
#include <string_view>

#include "grund/meldung.h"
#include "programm/programmzustand.h"

// A key the player keeps, and the question about the game's bind of it that
// he answered Yes; none when the game does not bind it.
struct Behaltenetaste {
    std::string name;
    std::optional<std::string> frage;
    bool operator==(const Behaltenetaste&) const = default;
};

// The key when the player keeps it; none for No. A missing or unreadable file
// binds nothing: the game writes it on its first exit.
std::optional<Behaltenetaste> Bindkonflikt(const Programmzustand& zustand, std::string_view taste,
                                           Meldungsgeber& melder);
