#pragma once
// The capture loop behind every key button: shows the capture window of the
// player's game modally until a key name is captured and kept, and returns it;
// none when the player left the capture without a key (Esc or the close box).
#include <optional>
#include <string>

#include "capture/bindkonflikt.h"

struct Umgebung;

std::optional<Behaltenetaste> Tastenfang(Umgebung& umgebung);
