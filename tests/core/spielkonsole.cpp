#include "spielkonsole.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kLaengsterBefehl = 1023;

// The commands of a text: split at line breaks, and at `;` outside quotes and
// comments; a comment of `/*` runs on to its `*/`. A command is cut after
// 1023 bytes.
std::vector<std::string_view> einzelbefehle(std::string_view text) {
    std::vector<std::string_view> befehle;
    bool inAnfuehrung = false;
    bool zeilenkommentar = false;
    bool sternkommentar = false;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i - anfang == kLaengsterBefehl) {
            befehle.push_back(text.substr(anfang, i - anfang));
            anfang = i;
            inAnfuehrung = zeilenkommentar = sternkommentar = false;
        }
        const char c = i < text.size() ? text[i] : '\n';
        const std::string_view paar = text.substr(i, 2);
        if (c == '"' && !zeilenkommentar && !sternkommentar) inAnfuehrung = !inAnfuehrung;
        if (!inAnfuehrung) {
            if (!sternkommentar && paar == "//") zeilenkommentar = true;
            if (!zeilenkommentar && !sternkommentar && paar == "/*") sternkommentar = true;
            else if (sternkommentar && paar == "*/") sternkommentar = false;
        }
        const bool zeilenende = (c == '\n' || c == '\r') && !sternkommentar;
        if (zeilenende || i == text.size() || (c == ';' && !inAnfuehrung && !zeilenkommentar && !sternkommentar)) {
            befehle.push_back(text.substr(anfang, i - anfang));
            anfang = i + 1;
            inAnfuehrung = zeilenkommentar = sternkommentar = false;
        }
    }
    return befehle;
}

// A blank to the game: every byte up to the blank, and every byte above 127.
bool leer(char c) { return static_cast<signed char>(c) <= ' '; }

// The words of one command, up to a `//` outside quotes; a `/*` comment is
// skipped up to its `*/`.
std::vector<std::string> woerter(std::string_view befehl) {
    std::vector<std::string> woerter;
    std::size_t i = 0;
    const auto kommentar = [&] { return befehl.substr(i, 2) == "//" || befehl.substr(i, 2) == "/*"; };
    for (;;) {
        while (i < befehl.size() && leer(befehl[i])) ++i;
        if (i < befehl.size() && befehl.substr(i, 2) == "/*") {
            i = std::min(befehl.find("*/", i + 2), befehl.size());
            i = std::min(i + 2, befehl.size());
            continue;
        }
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
        } else if (w[0] == "name" && w.size() >= 2) {
            // The game takes no name with a backslash, and drops every byte
            // above 127 from one.
            std::string name = verbunden(w, 1);
            if (name.find('\\') != std::string::npos) {
                befehle_.push_back("name refused: " + name);
                continue;
            }
            std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) > 127; });
            befehle_.push_back("name " + name);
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
