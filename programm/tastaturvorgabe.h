#pragma once
// The in-game keyboard layout that a first run starts with, taken from the
// desktop's keyboard layout: a German layout gives 0, any other 1.
#include <cstdint>
#include <string_view>

// The desktop's layout as the desktop layer names it: an XKB layout with its
// variant ("de", "de(nodeadkeys)", "ch(fr)"), a Windows keyboard layout
// identifier (eight hex digits, "00000407"), or, where neither is known, the
// locale of the session ("de_DE.UTF-8"). German are the layouts of Germany,
// Austria and German-speaking Switzerland.
std::int16_t Tastaturvorgabe(std::string_view layout);
