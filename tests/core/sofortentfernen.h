#pragma once
// The removal of a key's binds for the core's tests: its reading and writing
// run at once on the test's thread, where the window runs them on a thread of
// their own.
#include "belegung/bindentfernen.h"

struct Sofortlauf : Nebenlauf {
    void starte(std::function<void()> arbeit, std::function<void()> danach) override {
        arbeit();
        danach();
    }
};

// True when a file was rewritten.
inline bool sofortEntfernen(Meldungsgeber& melder, const Programmliste& programme, const Programmzustand& zustand,
                            std::string_view taste) {
    Sofortlauf lauf;
    bool geschrieben = false;
    Bindentfernen(melder, programme, zustand, taste, lauf, [&geschrieben](bool ja) { geschrieben = ja; });
    return geschrieben;
}
