#pragma once
// The capture loop behind every key button: shows the capture window of the
// in-game layout modally until a key name is captured and kept, and returns it.
#include <string>

struct Umgebung;

std::string Tastenfang(Umgebung& umgebung);
