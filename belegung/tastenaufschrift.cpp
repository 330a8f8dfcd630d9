#include "belegung/tastenaufschrift.h"

#include "grund/buchstaben.h"

namespace {

struct Kurzform {
    std::string_view name;
    Tastenaufschrift aufschrift;
};

// The names longer than a key one key width wide holds, as keyboards write
// them; the keypad's signs as its keys show them.
const Kurzform kKurzformen[] = {
    {"ESCAPE", {"", "ESC", {}}},        {"BACKSPACE", {"", "BKSP", {}}},   {"CAPSLOCK", {"", "CAPS", {}}},
    {"SEMICOLON", {"", ";", {}}},       {"PAUSE", {"", "PAUS", {}}},       {"SCROLLOCK", {"", "SCRL", {}}},
    {"PRINT", {"", "PRT", {}}},         {"SYSREQ", {"", "SYRQ", {}}},      {"WINDOWS", {"", "WIN", {}}},
    {"COMPOSE", {"", "COMP", {}}},      {"BREAK", {"", "BRK", {}}},        {"KP_ENTER", {"KP", "ENT", {}}},
    {"KP_NUMLOCK", {"KP", "NUM", {}}},  {"KP_MINUS", {"KP", "-", {}}},     {"KP_PLUS", {"KP", "+", {}}},
    {"KP_STAR", {"KP", "*", {}}},       {"KP_SLASH", {"KP", "/", {}}},     {"KP_EQUALS", {"KP", "=", {}}},
    {"MWHEELUP", {"", "WHEEL", Richtung::Hoch}},                           {"MWHEELDOWN", {"", "WHEEL", Richtung::Runter}},
};

struct Pfeilwort {
    std::string_view wort;
    Richtung richtung;
};
const Pfeilwort kPfeile[] = {{"UPARROW", Richtung::Hoch},
                             {"DOWNARROW", Richtung::Runter},
                             {"LEFTARROW", Richtung::Links},
                             {"RIGHTARROW", Richtung::Rechts}};

}  // namespace

Tastenaufschrift aufschrift(std::string_view name) {
    for (const Kurzform& k : kKurzformen)
        if (gleichOhneGross(name, k.name)) return k.aufschrift;
    Tastenaufschrift ergebnis;
    // A prefix before the underscore goes above the rest; the port's WORLD
    // as its first letter, so that it fits a key one key width wide.
    if (const std::size_t strich = name.find('_'); strich != std::string_view::npos && strich > 0 &&
                                                     strich + 1 < name.size()) {
        const std::string_view vorsatz = name.substr(0, strich);
        ergebnis.vorsatz = gleichOhneGross(vorsatz, "WORLD") ? vorsatz.substr(0, 1) : vorsatz;
        name.remove_prefix(strich + 1);
    }
    for (const Pfeilwort& p : kPfeile)
        if (gleichOhneGross(name, p.wort)) {
            ergebnis.pfeil = p.richtung;
            return ergebnis;
        }
    ergebnis.text = name;
    return ergebnis;
}
