#include "spiel/spiellaeuft.h"

#include <algorithm>
#include <array>

#include "grund/buchstaben.h"
#include "spiel/spieldateien.h"
#include "programm/zusatztexte.h"

namespace {

// The original game's multiplayer client (on Windows, or run by Wine or
// Proton) and the port's, with the .exe of the port's Windows builds.
constexpr std::array<std::string_view, 9> kSpielprogramme = {
    "wolfmp.exe",      "iowolfmp",         "iowolfmp.exe",        "iowolfmp.x86",         "iowolfmp.x86.exe",
    "iowolfmp.x86_64", "iowolfmp.x86_64.exe", "iowolfmp.aarch64", "iowolfmp.aarch64.exe",
};

}  // namespace

bool istSpielprogramm(std::string_view name) {
    return std::any_of(kSpielprogramme.begin(), kSpielprogramme.end(),
                       [name](std::string_view programm) { return gleichOhneGross(programm, name); });
}

bool trotzSpielSchreiben(Meldungsgeber& melder, const Programmliste& programme, std::string_view catalogdatei) {
    const std::vector<std::string> laufend = programme();
    if (std::none_of(laufend.begin(), laufend.end(), [](const std::string& name) { return istSpielprogramm(name); }))
        return true;
    const Meldung frage{einsetzen(zusatztext(Zusatztext::SpielLaeuft, catalogdatei), {kWolfconfig}),
                        zusatztext(Zusatztext::SpielLaeuftTitel, catalogdatei), Symbol::Warnung, Knoepfe::JaNein,
                        Standardknopf::Zweiter};  // Enter writes nothing
    return melder.melde(frage) == IDYES;
}
