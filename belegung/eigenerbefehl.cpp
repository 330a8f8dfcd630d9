/*
 * Decides whether a bound command is one the program's scripts write. It compares the command with
 * a set of fixed commands, built once from the same functions the script windows use. It also
 * accepts a chat line: one of the two chat prefixes followed by at least one character.
 */
#include "belegung/eigenerbefehl.h"

#include <set>
#include <string>

#include "scripts/anderebefehl.h"
#include "scripts/chatbefehl.h"
#include "scripts/radiobefehl.h"
#include "scripts/scriptbefehle.h"
#include "scripts/waffenbefehl.h"

namespace {

// Every fixed command, made by the same functions that the script windows use.
const std::set<std::string, std::less<>>& festeBefehle() {
    // Built on the first call only; std::less<> lets the set be searched with a string_view
    // without making a string.
    static const std::set<std::string, std::less<>> befehle = [] {
        std::set<std::string, std::less<>> b;
        for (const Waffenart art : {Waffenart::Primaer, Waffenart::Equipment, Waffenart::Granate})
            for (const bool kurz : {true, false}) b.insert(Waffenbefehl(art, kurz));
        for (const Andereart art : {Andereart::Restartpunkt, Andereart::Ducken}) b.insert(Anderebefehl(art));
        for (const char* befehl : {kBefehlKlasse, kBefehlWaffe, kBefehlLauter, kBefehlLeiser, kBefehlNamenswechsel,
                                   kBefehlNamenAusfuehren})
            b.insert(befehl);
        for (std::size_t i = 0; i < kRadioeintraege.size(); ++i)
            b.insert(Radiobefehl(static_cast<int>(i), kRadioeintraege[i]));
        return b;
    }();
    return befehle;
}

}  // namespace

bool eigenerBefehl(std::string_view befehl) {
    if (festeBefehle().count(befehl) != 0) return true;
    // A chat line: the chat script's prefix and a text of at least one character.
    static const std::string vorsaetze[] = {Chatbefehl("", true), Chatbefehl("", false)};
    for (const std::string& vorsatz : vorsaetze)
        if (befehl.size() > vorsatz.size() && befehl.substr(0, vorsatz.size()) == vorsatz) return true;
    return false;
}
