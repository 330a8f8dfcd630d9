/*
 * Runs the capture loop, showing a new capture window for each round and reporting whether that
 * round ended without a key or with a key the player kept.
 */
#include "capture/fenster/tastenfang.h"

#include "capture/fangschleife.h"
#include "capture/fenster/tastenfenster.h"
#include "fensterumgebung/umgebung.h"

std::optional<Behaltenetaste> Tastenfang(Umgebung& umgebung) {
    return Fangschleife(umgebung.zustand, [&umgebung](Spielart art) {
        // Every show is a fresh window; it deletes itself when it unloads.
        Fangrunde runde;
        auto* fenster = new Tastenfenster(umgebung, art);
        fenster->ohneTaste = [&runde] { runde.abgebrochen = true; };
        fenster->tasteBehalten = [&runde](const Behaltenetaste& taste) { runde.taste = taste; };
        // runde is read only after the modal show returns. Both callbacks hold runde by reference.
        umgebung.plattform.zeigeModal(*fenster);
        return runde;
    });
}
