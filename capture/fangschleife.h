#pragma once
// The capture loop apart from its windows.
#include <functional>
#include <optional>
#include <string>

#include "capture/bindkonflikt.h"
#include "programm/programmzustand.h"
#include "programm/spielart.h"

// What one show of a capture window ended with.
struct Fangrunde {
    bool abgebrochen = false;             // the player left the capture without a key
    std::optional<Behaltenetaste> taste;  // the key captured and kept; none: capture again
};

// Shows a capture window for the player's game until it hands back a key,
// and returns that key; none when the player ended the capture without one.
std::optional<Behaltenetaste> Fangschleife(const Programmzustand& zustand,
                                           const std::function<Fangrunde(Spielart art)>& zeige);
