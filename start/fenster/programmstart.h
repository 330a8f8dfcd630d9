#pragma once
// The window title after a normal start: "QuorvelRTCW V0.4.0". The start
// itself is the start window's load step, Startfenster::Programmstart.
#include <string>

struct Programmwerte;

std::string titelMitVersion(const Programmwerte& werte);
