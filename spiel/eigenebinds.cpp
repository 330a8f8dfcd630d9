/*
 * Appends the program's binds to a record in the settings folder, one line each of file, key and
 * command split by tabs. It reads them back and tells a game bind as the program's by the record
 * or by its command.
 */
#include "spiel/eigenebinds.h"

#include <algorithm>
#include <ranges>

#include "programm/einstellungen.h"
#include "grund/textdatei.h"
#include "spiel/spieltasten.h"

namespace {

constexpr char kTrennzeichen = '\t';

}  // namespace

std::optional<Dateifehler> eigeneBindsMerken(const std::filesystem::path& einstellungsordner,
                                             const std::vector<EigenerBind>& binds) {
    // With no folder or nothing to add, no file is created and no error results.
    if (einstellungsordner.empty() || binds.empty()) return std::nullopt;
    std::string zeilen;
    for (const EigenerBind& b : binds) {
        zeilen += b.datei;
        zeilen += kTrennzeichen;
        zeilen += b.taste;
        zeilen += kTrennzeichen;
        zeilen += b.befehl;
        zeilen += "\r\n";
    }
    if (auto fehler = einstellungsordnerAnlegen(einstellungsordner)) return fehler;
    return anhaengen(Dateipfad(einstellungsordner / std::string(kEigeneBinds)), zeilen);
}

std::vector<EigenerBind> eigeneBinds(const std::filesystem::path& einstellungsordner) {
    std::vector<EigenerBind> binds;
    if (einstellungsordner.empty()) return binds;
    Lesedatei datei(Dateipfad(einstellungsordner / std::string(kEigeneBinds)));
    if (!datei.offen()) return binds;
    while (!datei.amEnde()) {
        const auto zeilen = datei.Zeilelesen(64 * 1024);
        // A line that could not be read is passed over.
        if (!zeilen) continue;
        // The program writes CR LF; a record edited into LF lines is read the
        // same, since appends follow the line ends that a file uses.
        for (const auto teil : std::views::split(std::string_view(*zeilen), '\n')) {
            const std::string_view zeile(teil.begin(), teil.end());
            const std::size_t a = zeile.find(kTrennzeichen);
            const std::size_t b = a == std::string::npos ? a : zeile.find(kTrennzeichen, a + 1);
            // A line is file, tab, key, tab, command. A line with fewer than two tabs, such as an
            // empty one, is skipped, and tabs after the second stay in the command.
            if (b == std::string::npos) continue;
            binds.push_back({std::string(zeile.substr(0, a)), std::string(zeile.substr(a + 1, b - a - 1)),
                             std::string(zeile.substr(b + 1))});
        }
    }
    return binds;
}

bool eigenerBind(const Tastenbelegung& bind, std::string_view spielpfad, Spielart art,
                 const std::vector<EigenerBind>& record, std::span<const std::string_view> eigeneBefehle) {
    for (const EigenerBind& e : record) {
        if (e.befehl != bind.befehl || Spieltaste(art, e.taste) != bind.taste) continue;
        // The recorded path must be the game folder followed by the bind's file, exactly: folder
        // "C:/et/" and file "autoexec.cfg" need "C:/et/autoexec.cfg", and letter case counts.
        if (e.datei.size() == spielpfad.size() + bind.ort.datei.size() && e.datei.starts_with(spielpfad) &&
            std::string_view(e.datei).substr(spielpfad.size()) == bind.ort.datei)
            return true;
    }
    return std::ranges::find(eigeneBefehle, bind.befehl) != eigeneBefehle.end();
}
