#pragma once
// A small model of the game's console, enough to run the alias file in a test.
// Commands end at a line break or at a `;` outside double quotes; `//` outside
// quotes starts a comment; double quotes group words into one argument.
// set and seta store a variable, vstr runs the text of one; every other
// command is only recorded, with its words joined by single blanks.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Spielkonsole {
public:
    void ausfuehren(std::string_view text) { ausfuehren(text, 0); }

    std::optional<std::string> variable(const std::string& name) const;
    const std::vector<std::string>& befehle() const { return befehle_; }
    void vergiss() { befehle_.clear(); }

private:
    void ausfuehren(std::string_view text, int tiefe);

    std::map<std::string, std::string> variablen_;
    std::vector<std::string> befehle_;
};
