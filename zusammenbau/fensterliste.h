#pragma once
// The window list: every window of the program, one line each
// (fensterliste.cpp). Tests walk every window from it.
#include <span>

#include "fensterumgebung/fenstereintrag.h"

struct Umgebung;

std::span<const Fenstereintrag> fensterliste();

// Registers the factory of every window of the list and hands the list to the windows.
void registriereFenster(Umgebung& umgebung);
