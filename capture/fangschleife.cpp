#include "capture/fangschleife.h"

std::optional<std::string> Fangschleife(Programmzustand& zustand, const std::function<bool(Spielart art)>& zeige) {
    const std::string vorher = zustand.Taste;
    do {
        if (zeige(spielartAus(zustand.Tastatur))) {
            zustand.Taste = vorher;
            return std::nullopt;
        }
    } while (zustand.Taste == kNichts);
    return zustand.Taste;
}
