/*
 * Takes a file's lock, shared across instances, and on the first lock in this process tidies what
 * interrupted writes left before any write.
 */
#include "grund/schreibsperre.h"

#include <cerrno>

#include "grund/aufraeumen.h"
#include "grund/linkziel.h"
#include "grund/schreibschritte.h"

std::optional<Dateifehler> Schreibsperre::nehmen(const Dateipfad& pfad) {
    if (mitNul(pfad.nativ())) return dateifehler(pfad.name(), EINVAL);
    // The lock is taken on the link's target, or on the path itself when linkziel gives none.
    const std::filesystem::path ziel = linkziel(pfad.nativ()).value_or(pfad.nativ());
    const int fehler = sperre_.nehmen(ziel, kSperrfrist);
    if (fehler == EWOULDBLOCK) return Dateifehler{pfad.name(), {}, {}, Dateifehler::Art::Gesperrt};
    if (fehler && !ohneSperrdatei(fehler)) return dateifehler(pfad.name(), fehler);
    if (!sperre_.erstmals()) return std::nullopt;
    schreibschritt("locked");
    auto schritte = Aufraeumen(ziel.parent_path(), ziel);
    if (schritte.empty()) return std::nullopt;
    // The lock is given up because nothing may be written yet.
    sperre_.freigeben();
    return Dateifehler{pfad.name(), {}, {}, Dateifehler::Art::Aufgeraeumt, std::move(schritte)};
}
