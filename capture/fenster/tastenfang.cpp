#include "capture/fenster/tastenfang.h"

#include "capture/fangschleife.h"
#include "capture/fenster/tastenfenster.h"
#include "fensterumgebung/umgebung.h"

std::optional<std::string> Tastenfang(Umgebung& umgebung) {
    return Fangschleife(umgebung.zustand, [&umgebung](Spielart art) {
        // Every show is a fresh window; it deletes itself when it unloads.
        bool abgebrochen = false;
        auto* fenster = new Tastenfenster(umgebung, art);
        QObject::connect(fenster, &Tastenfenster::ohneTaste, [&abgebrochen] { abgebrochen = true; });
        umgebung.plattform.zeigeModal(*fenster);
        return abgebrochen;
    });
}
