#pragma once
// The load step of the start window: settings, catalog, texts, game directory
// and title, or the first run. Everything here happens before the start window
// is visible.
#include <string>

struct Umgebung;
struct Programmwerte;
class Startfenster;

void Programmstart(Umgebung& umgebung, Startfenster& start);

// The window title after a normal start: "QuorvelRTCW V0.4.0".
std::string titelMitVersion(const Programmwerte& werte);
