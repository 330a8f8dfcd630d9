#pragma once
// What a key of the key-bindings window's picture shows of its game name, so
// that the name reads whole on its key, also on a key one key width wide and
// at twice the scale: a prefix (KP_ of the keypad, WORLD_ of the port as W)
// goes small above the rest, arrows are drawn as arrows, and the long names are
// written as keyboards abbreviate them. The list and the tooltip show the
// whole name.
#include <optional>
#include <string>
#include <string_view>

#include "belegung/tastaturbild.h"

struct Tastenaufschrift {
    std::string vorsatz;            // the small first line ("KP"); empty for none
    std::string text;               // the main line; may be empty beside an arrow
    std::optional<Richtung> pfeil;  // an arrow after the text
    bool operator==(const Tastenaufschrift&) const = default;
};

Tastenaufschrift aufschrift(std::string_view name);
