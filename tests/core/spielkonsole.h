#pragma once
// A small model of the game's console, enough to run the files the program
// writes in a test.
// Commands end at a line break or at a `;` outside double quotes, and a
// command is cut after 1023 bytes, the rest running as a command of its own.
// Outside quotes `//` comments out the rest of the line, and `/*` everything up
// to the next `*/`, across line breaks and commands. Double quotes group words
// into one argument; outside them every byte up to the blank and every byte
// above 127 separates words (the game reads its bytes as signed characters).
// set and seta store a variable, vstr runs the text of one, bind binds a key
// (names compared without regard to case), exec runs one of the files given
// to the model; name records the name it sets, without the bytes above 127,
// or the refusal of a name with a backslash; every other command, and an exec
// of a file that is not there (the game says it could not run it), is only
// recorded, with its words joined by single blanks.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Spielkonsole {
public:
    // The files of the game directory that exec finds: name and content.
    using Dateien = std::map<std::string, std::string>;
    explicit Spielkonsole(Dateien dateien = {}) : dateien_(std::move(dateien)) {}

    void ausfuehren(std::string_view text) { ausfuehren(text, 0); }
    // The game's start as far as the program's files go: its configuration,
    // then autoexec.cfg.
    void starte() { ausfuehren("exec wolfconfig_mp.cfg\nexec autoexec.cfg"); }
    // A key press: the text bound to the key runs.
    void druecke(const std::string& taste);

    std::optional<std::string> variable(const std::string& name) const;
    const std::vector<std::string>& befehle() const { return befehle_; }
    void vergiss() { befehle_.clear(); }

private:
    void ausfuehren(std::string_view text, int tiefe);

    Dateien dateien_;
    std::map<std::string, std::string> variablen_;
    std::map<std::string, std::string> tasten_;
    std::vector<std::string> befehle_;
};
