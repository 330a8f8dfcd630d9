/*
 * Both ways of choosing a game folder share waehle, which loads the directory window, connects to
 * its ordnerGewaehlt signal and shows it modally. Spieltastatur turns the game detected in a
 * folder into the stored layout value.
 */
#include "start/fenster/spielordnerwahl.h"

#include "fensterumgebung/umgebung.h"
#include "start/fenster/verzeichnisfenster.h"
#include "programm/spielart.h"
#include "spiel/spielerkennung.h"

namespace {

// None when the directory window is cancelled or closed.
std::optional<std::string> waehle(Umgebung& umgebung, const std::string* aktuell) {
    auto& verzeichnis = umgebung.fenster.lade<Verzeichnisfenster>();
    // Only the settings path passes a current folder, which also switches the window to asking
    // rather than creating autoexec.cfg.
    if (aktuell) verzeichnis.fuerEinstellungen(*aktuell);
    std::optional<std::string> gewaehlt;
    QObject::connect(&verzeichnis, &Verzeichnisfenster::ordnerGewaehlt,
                     [&gewaehlt](const std::string& spielpfad) { gewaehlt = spielpfad; });
    umgebung.fenster.zeigeModal<Verzeichnisfenster>();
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
