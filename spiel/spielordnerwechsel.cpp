/*
 * Takes over a newly chosen game folder: it creates autoexec.cfg only when the file is missing,
 * then runs the folder's preparation. A failed creation returns false before the preparation runs.
 */
#include "spiel/spielordnerwechsel.h"

#include <system_error>

#include "grund/pfad.h"
#include "spiel/autoexecanlegen.h"
#include "spiel/spieldateien.h"
#include "spiel/spielordner.h"

bool Spielordneruebernehmen(const Programmzustand& zustand, const std::filesystem::path& programmordner,
                            Meldungsgeber& meldungen) {
    std::error_code fehler;
    // An error while checking for the file counts as no file, so creation is tried then.
    if (!std::filesystem::exists(nativerPfad(zustand.Spielpfad + std::string(kAutoexec)), fehler) &&
        !Autoexecerstellen(meldungen, zustand.Spielpfad, zustand.Catalogdatei))
        return false;
    Spielordnervorbereitung(zustand, programmordner, meldungen);
    return true;
}
