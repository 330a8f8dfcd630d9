#pragma once
// The command of the weapon-switch window for its selected option.
#include <string>

enum class Waffenart { Primaer, Equipment, Granate };

// The short version counts only for the primary weapons.
std::string Waffenbefehl(Waffenart art, bool kurz);
