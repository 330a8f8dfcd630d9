/*
 * Looks for a running game client in the current process list. If one is found, it asks whether
 * wolfconfig_mp.cfg should be written anyway.
 */
#include "app/spiellaeuft.h"

#include <algorithm>
#include <array>

#include "app/spieldateien.h"
#include "app/zusatztexte.h"

namespace {

// The original game's multiplayer client (on Windows, or run by Wine or
// Proton) and the port's, with the .exe of the port's Windows builds.
constexpr std::array<std::string_view, 9> kSpielprogramme = {
    "wolfmp.exe",      "iowolfmp",         "iowolfmp.exe",        "iowolfmp.x86",         "iowolfmp.x86.exe",
    "iowolfmp.x86_64", "iowolfmp.x86_64.exe", "iowolfmp.aarch64", "iowolfmp.aarch64.exe",
};

// Lowers only the ASCII letters A to Z.
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool istSpielprogramm(std::string_view name) {
    // Every entry in the list is lower case, so lowering just the candidate makes the match
    // case-insensitive: "WolfMP.EXE" matches "wolfmp.exe".
    return std::any_of(kSpielprogramme.begin(), kSpielprogramme.end(), [name](std::string_view programm) {
        return programm.size() == name.size() &&
               std::equal(programm.begin(), programm.end(), name.begin(), [](char a, char b) { return a == klein(b); });
    });
}

bool trotzSpielSchreiben(Meldungsgeber& melder, const Programmliste& programme, std::string_view catalogdatei) {
    // Takes one snapshot of the process list; a game started after this point is not seen.
    const std::vector<std::string> laufend = programme();
    // With no game running, writing goes ahead without a question.
    if (std::none_of(laufend.begin(), laufend.end(), [](const std::string& name) { return istSpielprogramm(name); }))
        return true;
    const Meldung frage{einsetzen(zusatztext(Zusatztext::SpielLaeuft, catalogdatei), {kWolfconfig}),
                        zusatztext(Zusatztext::SpielLaeuftTitel, catalogdatei), Symbol::Warnung, Knoepfe::JaNein};
    // Only Yes allows the write.
    return melder.melde(frage) == IDYES;
}
