#pragma once
// The capture loop apart from its windows.
#include <functional>
#include <optional>
#include <string>

#include "programm/programmzustand.h"
#include "programm/spielart.h"

// What one show of a capture window ended with.
struct Fangrunde {
    bool abgebrochen = false;          // the player left the capture without a key
    std::optional<std::string> taste;  // the key captured and kept; none: capture again
};

// Shows a capture window for the player's game until it hands back a key,
// and returns that key; none when the player ended the capture without one.
std::optional<std::string> Fangschleife(const Programmzustand& zustand,
                                        const std::function<Fangrunde(Spielart art)>& zeige);
