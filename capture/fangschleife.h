#pragma once
// The capture loop apart from its windows.
#include <cstdint>
#include <functional>
#include <string>

#include "app/programmzustand.h"

// The layout of the capture window for a Tastatur value: the English window for
// 1, the German one for every other value, as the settings window reads it.
std::int16_t Fanglayout(std::int16_t tastatur);

// Shows a capture window of the layout (zeige returns when it has unloaded)
// until Taste holds a key name, and returns that name.
std::string Fangschleife(Programmzustand& zustand, const std::function<void(std::int16_t layout)>& zeige);
