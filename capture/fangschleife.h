#pragma once
// The capture loop apart from its windows.
#include <functional>
#include <optional>
#include <string>

#include "programm/programmzustand.h"
#include "programm/spielart.h"

// Shows a capture window for the player's game (zeige returns when it has
// unloaded, true when the player ended the capture without a key) until Taste
// holds a key name, and returns that name. Ended without a key: none, and
// Taste holds again what it held before.
std::optional<std::string> Fangschleife(Programmzustand& zustand, const std::function<bool(Spielart art)>& zeige);
