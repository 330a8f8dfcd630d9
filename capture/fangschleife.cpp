/*
 * Shows the capture window again until a round is cancelled or yields a kept key; any other round
 * repeats.
 */
#include "capture/fangschleife.h"

std::optional<Behaltenetaste> Fangschleife(const Programmzustand& zustand,
                                           const std::function<Fangrunde(Spielart art)>& zeige) {
    for (;;) {
        Fangrunde runde = zeige(spielartAus(zustand.Tastatur));
        if (runde.abgebrochen) return std::nullopt;
        if (runde.taste) return runde.taste;
    }
}
