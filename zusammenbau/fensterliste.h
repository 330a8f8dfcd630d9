#pragma once
// Registers the factory of every window of the program.
struct Umgebung;

void registriereFenster(Umgebung& umgebung);
