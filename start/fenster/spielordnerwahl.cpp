#include "start/fenster/spielordnerwahl.h"

#include <utility>

#include "fensterumgebung/umgebung.h"
#include "start/fenster/verzeichnisfenster.h"
#include "programm/spielart.h"
#include "spiel/spielerkennung.h"

namespace {

std::optional<std::string> waehle(Umgebung& umgebung, const std::string* aktuell) {
    std::string& spielpfad = umgebung.zustand.Spielpfad;
    // The directory window leaves "nichts" when it is cancelled or closed.
    const std::string vorher = std::exchange(spielpfad, std::string(kNichts));
    if (aktuell) umgebung.fenster.lade<Verzeichnisfenster>().fuerEinstellungen(*aktuell);
    umgebung.fenster.zeigeModal<Verzeichnisfenster>();
    std::string gewaehlt = std::exchange(spielpfad, vorher);
    if (gewaehlt == kNichts) return std::nullopt;
    return gewaehlt;
}

}  // namespace

std::optional<std::string> Spielordnerwaehlen(Umgebung& umgebung) { return waehle(umgebung, nullptr); }

std::optional<std::string> Spielordnerwechseln(Umgebung& umgebung, const std::string& aktuell) {
    return waehle(umgebung, &aktuell);
}

std::int16_t Spieltastatur(Umgebung& umgebung, std::string_view spielpfad) {
    return tastaturwert(Spielartermitteln(spielpfad, umgebung.suchorte, umgebung.plattform.tastaturlayout()));
}
