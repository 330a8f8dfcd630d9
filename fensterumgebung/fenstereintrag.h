#pragma once
// One line of the window list (zusammenbau/fensterliste.cpp): a window of the
// program, what builds it, and what the start window and the key-bindings
// window know of it. The windows read the list from their Umgebung; the start
// window names no window that it opens.
#include <cstddef>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

class Fenster;
class Menuepunkt;
class Startfenster;
struct Umgebung;

// The start window's button that opens a window.
struct Startknopf {
    // The buttons stand in the list's order, the script windows' above the tools'.
    enum class Reihe { Scripte, Werkzeuge };
    Reihe reihe;
    // Caption and tooltip until the catalog's texts are put on (Windows-1252).
    const char* text;
    const char* tooltip;
    // The catalog lines of caption and tooltip; a caption without a line keeps its text.
    std::optional<std::size_t> textzeile;
    std::size_t tooltipzeile;
};

struct Fenstereintrag {
    std::type_index typ;
    Fenster* (*baue)(Umgebung& umgebung);
    // The settings menu unloads it before the settings window opens.
    bool vorEinstellungenSchliessen;
    // The start window's button that opens it; none for a window opened otherwise.
    std::optional<Startknopf> knopf;
    // The entry of the start window's menu that opens it; none for a window opened otherwise.
    Menuepunkt* Startfenster::* menueeintrag = nullptr;
    // Commands that only this window writes: the key-bindings window counts a
    // bind that runs one of them as the program's even without a record.
    std::vector<std::string_view> eigeneBefehle = {};
};

// Every command that the windows of the list count as their own.
inline std::vector<std::string_view> eigeneBefehle(const auto& fensterliste) {
    std::vector<std::string_view> befehle;
    for (const Fenstereintrag& eintrag : fensterliste)
        befehle.insert(befehle.end(), eintrag.eigeneBefehle.begin(), eintrag.eigeneBefehle.end());
    return befehle;
}
