#include "spielkonsole.h"

#include <algorithm>
#include <cctype>

namespace {

// The commands of a text: split at line breaks, and at `;` outside quotes.
std::vector<std::string_view> einzelbefehle(std::string_view text) {
    std::vector<std::string_view> befehle;
    bool inAnfuehrung = false;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (c == '"') inAnfuehrung = !inAnfuehrung;
        if (c == '\n' || c == '\r' || (c == ';' && !inAnfuehrung)) {
            befehle.push_back(text.substr(anfang, i - anfang));
            anfang = i + 1;
            inAnfuehrung = false;
        }
    }
    return befehle;
}

bool leer(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The words of one command, up to a `//` outside quotes.
std::vector<std::string> woerter(std::string_view befehl) {
    std::vector<std::string> woerter;
    std::size_t i = 0;
    const auto kommentar = [&] { return befehl.substr(i, 2) == "//"; };
    for (;;) {
        while (i < befehl.size() && leer(befehl[i])) ++i;
        if (i >= befehl.size() || kommentar()) return woerter;
        if (befehl[i] == '"') {
            const std::size_t ende = std::min(befehl.find('"', i + 1), befehl.size());
            woerter.emplace_back(befehl.substr(i + 1, ende - i - 1));
            i = ende + 1;
            continue;
        }
        const std::size_t anfang = i;
        while (i < befehl.size() && !leer(befehl[i]) && befehl[i] != '"' && !kommentar()) ++i;
        woerter.emplace_back(befehl.substr(anfang, i - anfang));
    }
}

std::string klein(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string verbunden(const std::vector<std::string>& woerter, std::size_t ab) {
    std::string text;
    for (std::size_t i = ab; i < woerter.size(); ++i) text += (i > ab ? " " : "") + woerter[i];
    return text;
}

}  // namespace

std::optional<std::string> Spielkonsole::variable(const std::string& name) const {
    const auto it = variablen_.find(name);
    if (it == variablen_.end()) return std::nullopt;
    return it->second;
}

void Spielkonsole::ausfuehren(std::string_view text, int tiefe) {
    for (const std::string_view befehl : einzelbefehle(text)) {
        const std::vector<std::string> w = woerter(befehl);
        if (w.empty()) continue;
        if ((w[0] == "set" || w[0] == "seta") && w.size() >= 3) {
            variablen_[w[1]] = verbunden(w, 2);
        } else if (w[0] == "bind" && w.size() >= 3) {
            tasten_[klein(w[1])] = verbunden(w, 2);
        } else if (w[0] == "exec" && w.size() == 2 && dateien_.count(w[1]) && tiefe < 16) {
            const std::string inhalt = dateien_[w[1]];
            ausfuehren(inhalt, tiefe + 1);
        } else if (w[0] == "vstr" && w.size() == 2 && variablen_.count(w[1]) && tiefe < 16) {
            const std::string inhalt = variablen_[w[1]];
            ausfuehren(inhalt, tiefe + 1);
        } else {
            // Also a vstr of an unknown variable, an exec of a missing file, or
            // one nested too deep: a broken or endless chain shows among the
            // recorded commands.
            befehle_.push_back(verbunden(w, 0));
        }
    }
}

void Spielkonsole::druecke(const std::string& taste) {
    const auto it = tasten_.find(klein(taste));
    if (it != tasten_.end()) ausfuehren(it->second, 0);
}
