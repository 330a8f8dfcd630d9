#pragma once
// The command of the window for the other scripts for its selected option.
#include <string>

enum class Andereart { Restartpunkt, Ducken };

std::string Anderebefehl(Andereart art);
